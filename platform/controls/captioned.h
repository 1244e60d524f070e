#pragma once

#include "platform/controls/control.h"

namespace platform {

// A control that shows a caption in a font and colours of its own.
class Captioned : public Control {
public:
    using Control::Control;

    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& caption);
    Colour foreColor() const { return foreColor_; }
    void setForeColor(Colour colour);
    Colour backColor() const { return backColor_; }
    void setBackColor(Colour colour);
    const Font& font() const { return font_; }
    void setFont(const Font& font);
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment alignment);

private:
    std::string caption_;
    Colour foreColor_ = 0x000000;
    Colour backColor_ = 0xC0C0C0;
    Font font_;
    Alignment alignment_ = Alignment::Left;
};

} // namespace platform
