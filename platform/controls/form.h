#pragma once

#include "platform/controls/control.h"
#include "platform/controls/timer.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {

class Command3D;

// A window: caption, position and client size in twips, colours, font, icon, and the
// controls it holds (front first), its menu bar and its timers. Like a control it tells
// its view when something changes.
class Form {
public:
    enum class Border { FixedDialog, Sizable };

    class View {
    public:
        virtual ~View() = default;
        virtual void changed(Property property) = 0;
    };

    explicit Form(std::string name) : name_(std::move(name)) {}
    virtual ~Form() = default;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::string& name() const { return name_; }

    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& caption);
    bool visible() const { return visible_; }
    void setVisible(bool visible);
    // Shows the window modeless, brings it to the front and makes it the active window.
    // A window that was not shown runs its activation handler before show returns.
    void show();
    // A disabled window takes no click, key, menu choice or close request; its timers
    // keep running.
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    Twips left() const { return left_; }
    Twips top() const { return top_; }
    // The client area: the window's inside, below the menu bar.
    Twips clientWidth() const { return clientWidth_; }
    Twips clientHeight() const { return clientHeight_; }
    void move(Twips left, Twips top);
    void setClientSize(Twips width, Twips height);
    // The outer size as code last set it, borders and title bar included (0 until set).
    // A window with a fixed border keeps its client area; a sizable one takes the size.
    Twips width() const { return width_; }
    Twips height() const { return height_; }
    void setSize(Twips width, Twips height);
    // Sets the outer height alone, title bar and borders included, whatever the border:
    // the client area keeps its width and gets what the frame leaves of the height, cut
    // off below or lengthened. The frame is the window system's, as drawn once the
    // window is shown; where none is drawn, the outer height is the client area's.
    void setHeight(Twips height);

    Colour backColor() const { return backColor_; }
    Colour foreColor() const { return foreColor_; }
    void setColours(Colour back, Colour fore) { backColor_ = back; foreColor_ = fore; notify(Property::Colours); }
    const Font& font() const { return font_; }
    void setFont(const Font& font) { font_ = font; notify(Property::Font); }
    const Picture& icon() const { return icon_; }
    void setIcon(const Picture& icon) { icon_ = icon; notify(Property::Picture); }
    Border border() const { return border_; }
    void setBorder(Border border) { border_ = border; }
    // Whether a sizable window offers the minimize and maximize buttons.
    bool minMaxButtons() const { return minMaxButtons_; }
    void setMinMaxButtons(bool shown) { minMaxButtons_ = shown; }
    // Whether the window has a button of its own in the task bar.
    bool showInTaskbar() const { return showInTaskbar_; }
    void setShowInTaskbar(bool shown) { showInTaskbar_ = shown; }
    // The button that Enter presses anywhere in the window (the default button) and the
    // one that Esc presses (the cancel button); none unless set.
    Command3D* defaultButton() const { return defaultButton_; }
    void setDefaultButton(Command3D& button) { defaultButton_ = &button; }
    Command3D* cancelButton() const { return cancelButton_; }
    void setCancelButton(Command3D& button) { cancelButton_ = &button; }

    // Top-level controls, front first; each may contain further controls.
    const std::vector<Control*>& controls() const { return controls_; }
    void addBehind(Control& control)
    {
        control.window_ = this;
        controls_.push_back(&control);
    }
    const std::vector<MenuItem*>& menu() const { return menu_; }
    void addMenuItem(MenuItem& item)
    {
        item.form_ = this;
        menu_.push_back(&item);
    }
    const std::vector<Timer*>& timers() const { return timers_; }
    // The controls that Tab moves through, in order.
    const std::vector<Control*>& tabOrder() const { return tabOrder_; }
    void setTabOrder(std::vector<Control*> order) { tabOrder_ = std::move(order); }
    void addTimer(Timer& timer) { timers_.push_back(&timer); }

    // A request to close the window: the close box, the system menu, the session ending.
    std::function<void()> onQueryUnload;
    // The window became the active window by being shown.
    std::function<void()> onActivate;

    void attach(View* view) { view_ = view; }

private:
    void notify(Property property)
    {
        if (view_)
            view_->changed(property);
    }

    std::string name_;
    std::string caption_;
    bool visible_ = false;
    bool enabled_ = true;
    Twips left_ = 0, top_ = 0, clientWidth_ = 0, clientHeight_ = 0, width_ = 0, height_ = 0;
    Colour backColor_ = 0x8000000F;
    Colour foreColor_ = 0x80000012;
    Font font_;
    Picture icon_;
    Border border_ = Border::Sizable;
    bool minMaxButtons_ = true;
    bool showInTaskbar_ = true;
    Command3D* defaultButton_ = nullptr;
    Command3D* cancelButton_ = nullptr;
    std::vector<Control*> controls_;
    std::vector<MenuItem*> menu_;
    std::vector<Timer*> timers_;
    std::vector<Control*> tabOrder_;
    View* view_ = nullptr;
};

} // namespace platform
