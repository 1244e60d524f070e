#pragma once

#include "platform/services.h"

#include <memory>
#include <utility>

namespace platform {

// A window that is loaded when first shown and can be unloaded: loading builds it with
// its design values and creates its on-screen side; unloading removes that side at once,
// and the next load builds the window afresh. Hiding a loaded window (setVisible(false))
// keeps everything it holds.
//
// An unloaded window's object lives on until the next load or the end of the slot, so
// that the handler that unloaded it can return through it safely.
template <typename F>
class FormSlot {
public:
    explicit FormSlot(Windows& windows) : windows_(windows) {}
    FormSlot(const FormSlot&) = delete;
    FormSlot& operator=(const FormSlot&) = delete;

    bool loaded() const { return form_ != nullptr; }
    // The loaded window; only while loaded.
    F& operator*() const { return static_cast<F&>(*form_); }
    F* operator->() const { return &**this; }

    // Loads the window, if it is not loaded, with these arguments for its constructor.
    template <typename... Args>
    F& load(Args&&... args)
    {
        if (!form_) {
            unloaded_.reset();
            auto form = std::make_unique<F>(std::forward<Args>(args)...);
            windows_.create(*form);
            form_ = std::move(form);
        }
        return **this;
    }

    void unload()
    {
        if (!form_)
            return;
        form_->setVisible(false);
        windows_.destroy(*form_);
        unloaded_ = std::move(form_);
    }

private:
    Windows& windows_;
    // Held as the base, so that a window's owner can hold a slot of a window class it
    // only declares.
    std::unique_ptr<Form> form_;
    std::unique_ptr<Form> unloaded_;
};

} // namespace platform
