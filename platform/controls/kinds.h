#pragma once

#include "platform/controls/captioned.h"

#include <functional>
#include <string_view>

namespace platform {

// A label: caption only, drawn on its container's surface, on the window's face colour
// unless told otherwise.
class Label : public Captioned {
public:
    Label(std::string name, std::int16_t index = 0) : Captioned(Kind::Label, std::move(name), index)
    {
        setBackColor(SystemButtonFace);
    }

    // A transparent label draws no background.
    bool transparent() const { return transparent_; }
    void setTransparent(bool transparent) { transparent_ = transparent; notify(Property::Colours); }
    // With autosize on, the width follows the caption.
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool autoSize) { autoSize_ = autoSize; notify(Property::Geometry); }
    // A single-line border around the label.
    bool border() const { return border_; }
    void setBorder(bool border) { border_ = border; notify(Property::Geometry); }
    // With word wrap on, a caption wider than the label breaks into lines.
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool wordWrap) { wordWrap_ = wordWrap; notify(Property::Caption); }

private:
    bool transparent_ = false;
    bool autoSize_ = false;
    bool border_ = false;
    bool wordWrap_ = false;
};

// A three-dimensional panel with a caption.
class Panel3D : public Captioned {
public:
    Panel3D(std::string name, std::int16_t index = 0) : Captioned(Kind::Panel3D, std::move(name), index) {}
};

// A three-dimensional group frame: an etched edge with its caption in the top edge. The
// option buttons it contains form one group. Its face is the window's.
class Frame3D : public Captioned {
public:
    Frame3D(std::string name, std::int16_t index = 0) : Captioned(Kind::Frame3D, std::move(name), index)
    {
        setBackColor(SystemButtonFace);
    }
};

// A picture box: a window of its own that shows a picture and contains other controls.
class PictureBox : public Control {
public:
    PictureBox(std::string name, std::int16_t index = 0) : Control(Kind::PictureBox, std::move(name), index) {}

    const Picture& picture() const { return picture_; }
    void setPicture(const Picture& picture);
    Colour backColor() const { return backColor_; }
    void setBackColor(Colour colour) { backColor_ = colour; notify(Property::Colours); }
    bool border() const { return border_; }
    void setBorder(bool border) { border_ = border; notify(Property::Geometry); }

private:
    Picture picture_;
    Colour backColor_ = SystemWindowBackground;
    bool border_ = true;
};

// An image: a picture drawn on its container's surface at its natural size, or
// stretched to the image's own size.
class Image : public Control {
public:
    Image(std::string name, std::int16_t index = 0) : Control(Kind::Image, std::move(name), index) {}

    const Picture& picture() const { return picture_; }
    void setPicture(const Picture& picture);
    bool stretch() const { return stretch_; }
    void setStretch(bool stretch) { stretch_ = stretch; notify(Property::Picture); }

private:
    Picture picture_;
    bool stretch_ = false;
};

// A straight line between two points of its container, drawn on the container's surface.
class Line : public Control {
public:
    Line(std::string name, std::int16_t index = 0) : Control(Kind::Line, std::move(name), index) {}

    Twips x1() const { return x1_; }
    Twips y1() const { return y1_; }
    Twips x2() const { return x2_; }
    Twips y2() const { return y2_; }
    void setEnds(Twips x1, Twips y1, Twips x2, Twips y2);
    Colour borderColor() const { return borderColor_; }
    void setBorderColor(Colour colour) { borderColor_ = colour; notify(Property::Colours); }
    // In pixels, as the runtime keeps a line's width.
    int borderWidth() const { return borderWidth_; }
    void setBorderWidth(int pixels) { borderWidth_ = pixels; notify(Property::Ends); }

private:
    Twips x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    Colour borderColor_ = 0x000000;
    int borderWidth_ = 1;
};

// A three-dimensional command button; its face is a caption or a picture. Setting its
// pressed state from code runs its Click handler before the setting returns.
class Command3D : public Captioned {
public:
    Command3D(std::string name, std::int16_t index = 0) : Captioned(Kind::Command3D, std::move(name), index) {}

    const Picture& picture() const { return picture_; }
    void setPicture(const Picture& picture);
    bool tabStop() const { return tabStop_; }
    void setTabStop(bool tabStop) { tabStop_ = tabStop; notify(Property::TabStop); }

    // Pressing in code runs the handler at once; the button springs back afterwards.
    void setValue(bool pressed);
    // What a click (by the player, or in code) runs.
    std::function<void()> onClick;

private:
    Picture picture_;
    bool tabStop_ = true;
};

// A three-dimensional option button; the Click handler receives the new value. The
// option buttons of one container form a group: selecting one clears the others.
class Option3D : public Captioned {
public:
    Option3D(std::string name, std::int16_t index = 0) : Captioned(Kind::Option3D, std::move(name), index) {}

    bool value() const { return value_; }
    // Selecting from code runs the Click handler at once, if the value changes.
    void setValue(bool value);
    // The player's click selects the button and always runs its Click handler, also on
    // a button already selected.
    void click();
    // Selects the button without running its Click handler: for a window putting back
    // the selection that a failed Click could not make good.
    void showSelected();
    std::function<void(bool)> onClick;

private:
    // Sets the value, clearing the group's other buttons when selected; true when the
    // value changed.
    bool take(bool value);

    bool value_ = false;
};

// A one-line text box.
class TextBox : public Captioned {
public:
    TextBox(std::string name, std::int16_t index = 0) : Captioned(Kind::TextBox, std::move(name), index)
    {
        setBackColor(SystemWindowBackground);
    }

    // The box's text is its caption; the player's typing changes it through the view.
    const std::string& text() const { return caption(); }
    void setText(const std::string& text) { setCaption(text); }
    int maxLength() const { return maxLength_; }
    void setMaxLength(int maxLength) { maxLength_ = maxLength; notify(Property::Text); }
    // The highest character code the box holds (0: every character), as a box of an
    // 8-bit character set holds that set only. A character above it, typed or pasted,
    // does not enter the box, and no key handler sees it.
    void setHighestCharacter(char32_t code) { highestCharacter_ = code; }
    // True when the box's character set holds every character of `text`: a key typed
    // with such a text reaches the key handler. Control characters count among them, as
    // keys (Enter, Backspace), though none ever enters the text.
    bool holds(std::string_view text) const;
    // The player's typing or pasting made the box's text `text`: the box keeps the
    // characters it holds, and no control character (C0, DEL, C1) whatever the highest,
    // as a one-line box has no line break, tab or other control in its text.
    void enterText(std::string_view text);

    // Runs for every key typed into the box, with its character code (Enter is 13,
    // Backspace 8) before the box takes it; setting the code to 0 swallows the key.
    std::function<void(std::int16_t& KeyAscii)> onKeyPress;

private:
    bool holds(char32_t code) const { return highestCharacter_ == 0 || code <= highestCharacter_; }
    static bool isControl(char32_t code) { return code < 0x20 || (code >= 0x7F && code <= 0x9F); }

    int maxLength_ = 0; // 0: no limit
    char32_t highestCharacter_ = 0;
};

} // namespace platform
