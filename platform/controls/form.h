#pragma once

#include "platform/controls/control.h"
#include "platform/controls/timer.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {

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
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    Twips left() const { return left_; }
    Twips top() const { return top_; }
    // The client area: the window's inside, below the menu bar.
    Twips clientWidth() const { return clientWidth_; }
    Twips clientHeight() const { return clientHeight_; }
    void move(Twips left, Twips top);
    void setClientSize(Twips width, Twips height);

    Colour backColor() const { return backColor_; }
    Colour foreColor() const { return foreColor_; }
    void setColours(Colour back, Colour fore) { backColor_ = back; foreColor_ = fore; notify(Property::Colours); }
    const Font& font() const { return font_; }
    void setFont(const Font& font) { font_ = font; notify(Property::Font); }
    const Picture& icon() const { return icon_; }
    void setIcon(const Picture& icon) { icon_ = icon; notify(Property::Picture); }
    Border border() const { return border_; }
    void setBorder(Border border) { border_ = border; }

    // Top-level controls, front first; each may contain further controls.
    const std::vector<Control*>& controls() const { return controls_; }
    void addBehind(Control& control) { controls_.push_back(&control); }
    const std::vector<MenuItem*>& menu() const { return menu_; }
    void addMenuItem(MenuItem& item) { menu_.push_back(&item); }
    const std::vector<Timer*>& timers() const { return timers_; }
    void addTimer(Timer& timer) { timers_.push_back(&timer); }

    // A request to close the window: the close box, the system menu, the session ending.
    std::function<void()> onQueryUnload;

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
    Twips left_ = 0, top_ = 0, clientWidth_ = 0, clientHeight_ = 0;
    Colour backColor_ = 0x8000000F;
    Colour foreColor_ = 0x80000012;
    Font font_;
    Picture icon_;
    Border border_ = Border::Sizable;
    std::vector<Control*> controls_;
    std::vector<MenuItem*> menu_;
    std::vector<Timer*> timers_;
    View* view_ = nullptr;
};

} // namespace platform
