/*
 * Qt versions of the program's event loop, notices, resources and windows. The event loop and the
 * windows share one Repaints: windows mark what changed, and a pause flushes it before it sleeps.
 * Both reach the Services through a function, because the Services object that holds them is built
 * after them, so that function must not be called while they are being built.
 */
#pragma once

#include "platform/qt/form_window.h"
#include "platform/qt/repaints.h"
#include "platform/services.h"

#include <memory>
#include <vector>

namespace platform::qt {

class QtEventLoop : public EventLoop {
public:
    QtEventLoop(Repaints& repaints, std::function<Services&()> services)
        : repaints_(repaints), services_(std::move(services)) {}
    void pause(std::int32_t ms) override;
    void runPendingEvents() override;
    void post(std::function<void()> event) override;
    [[noreturn]] void endProgram(int status) override;

private:
    Repaints& repaints_;
    // Called at each dispatch and each window's creation, so it yields the Services only once they
    // exist.
    std::function<Services&()> services_;
};

class QtNotices : public Notices {
public:
    void show(const std::string& title, const std::string& text, Icon icon) override;
    void writeErrorLine(const std::string& line) override;
};

// Resources carried in the program: sounds as ":/WAVE/RESOURCE_ID_101" and so on.
class QtResources : public Resources {
public:
    Bytes load(const std::string& type, const std::string& name) override;
};

class QtWindows : public Windows {
public:
    QtWindows(std::function<Services&()> services, Repaints& repaints) : services_(std::move(services)), repaints_(repaints) {}
    ~QtWindows() override;
    QtWindows(const QtWindows&) = delete;
    QtWindows& operator=(const QtWindows&) = delete;
    void create(Form& form) override;
    void destroy(Form& form) override;
    void setMousePointer(MousePointer pointer) override;
    // Searches linearly by the form's address; null when the form has no window or its window was
    // destroyed.
    FormWindow* windowOf(const Form& form) const;

private:
    std::function<Services&()> services_;
    Repaints& repaints_;
    // The windows of forms still created; a destroyed one deletes itself.
    std::vector<FormWindow*> windows_;
};

} // namespace platform::qt
