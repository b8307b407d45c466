#pragma once
#include <string>

#include "platform/ui/Graphic.h"

namespace ui {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

// A label. The text is kept exactly as written, markup such as <b>…</b> included; the front
// end interprets the markup when supportRichText is on.
class Text : public Graphic {
public:
    Text() { color = {0.196f, 0.196f, 0.196f, 1.0f}; }

    std::string text;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    FontStyle fontStyle = FontStyle::Normal;
    bool supportRichText = true;
};

}  // namespace ui
