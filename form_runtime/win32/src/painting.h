#pragma once
// What the window draws itself: the opaque labels, and the faces of the owner-drawn buttons.

#include <windows.h>

#include <string>

#include "form_runtime/description.h"

namespace form_runtime::win32 {

COLORREF toColorRef(Rgb rgb);

// An opaque label: the whole rectangle in its back colour, the text from the top edge in its
// fore colour, broken between words, clipped to the rectangle.
void paintLabel(HDC dc, const RECT& rect, const std::wstring& text, HFONT font, COLORREF back, COLORREF fore,
                Alignment alignment);

// A button's face in its colour with a raised edge, sunken while pressed, the caption centred
// and a focus rectangle while it has the focus.
void paintButton(const DRAWITEMSTRUCT& item, COLORREF face, COLORREF text);

}  // namespace form_runtime::win32
