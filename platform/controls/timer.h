#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace platform {

class Form;

// A timer of a window: while enabled with an interval above 0 it runs its handler once
// per interval, from the event loop only. Switching it on, or changing its interval
// while on, starts a new interval.
class Timer {
public:
    class View {
    public:
        virtual ~View() = default;
        virtual void changed() = 0;
    };

    explicit Timer(std::string name) : name_(std::move(name)) {}
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    const std::string& name() const { return name_; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    std::int32_t interval() const { return interval_; } // ms
    void setInterval(std::int32_t ms);
    bool running() const { return enabled_ && interval_ > 0; }

    std::function<void()> onTimer;
    void attach(View* view) { view_ = view; }

private:
    std::string name_;
    bool enabled_ = false;
    std::int32_t interval_ = 0;
    View* view_ = nullptr;
};

// A top-level menu item of a window's menu bar.
class MenuItem {
public:
    class View {
    public:
        virtual ~View() = default;
        virtual void changed() = 0;
    };

    MenuItem(std::string name, std::string caption) : name_(std::move(name)), caption_(std::move(caption)) {}
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    const std::string& name() const { return name_; }
    // The window whose menu bar holds the item.
    const Form* form() const { return form_; }
    // '&' marks the access key, as in "&exit".
    const std::string& caption() const { return caption_; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    std::function<void()> onClick;
    void attach(View* view) { view_ = view; }

private:
    friend class Form;

    std::string name_;
    std::string caption_;
    const Form* form_ = nullptr;
    bool enabled_ = true;
    View* view_ = nullptr;
};

} // namespace platform
