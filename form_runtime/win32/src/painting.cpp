/*
 * Paints labels and button faces straight onto a device context that the caller supplies. Both
 * painters first fill their rectangle with the back colour, then draw the text in transparent
 * mode, so that the fill shows between the letters. The button painter reads its caption from the
 * button's window at each draw, so no copy of it is kept here.
 */
#include "painting.h"

namespace form_runtime::win32 {

COLORREF toColorRef(Rgb rgb) { return RGB(rgb.red, rgb.green, rgb.blue); }

namespace {

UINT horizontalFormat(Alignment alignment) {
    switch (alignment) {
    case Alignment::Left: return DT_LEFT;
    case Alignment::Centre: return DT_CENTER;
    case Alignment::Right: return DT_RIGHT;
    }
    return DT_LEFT;
}

void fill(HDC dc, const RECT& rect, COLORREF colour) {
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &rect, brush);
    DeleteObject(brush);
}

}  // namespace

void paintLabel(HDC dc, const RECT& rect, const std::wstring& text, HFONT font, COLORREF back, COLORREF fore,
                Alignment alignment) {
    fill(dc, rect, back);
    // An empty label still covers its rectangle, so this check comes after the fill.
    if (text.empty()) return;
    // The clip region, font, text colour and background mode set below all go back at RestoreDC.
    const int saved = SaveDC(dc);
    IntersectClipRect(dc, rect.left, rect.top, rect.right, rect.bottom);
    if (font != nullptr) SelectObject(dc, font);
    SetTextColor(dc, fore);
    SetBkMode(dc, TRANSPARENT);
    RECT area = rect;
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &area,
              DT_TOP | DT_WORDBREAK | DT_NOPREFIX | horizontalFormat(alignment));
    RestoreDC(dc, saved);
}

void paintButton(const DRAWITEMSTRUCT& item, COLORREF face, COLORREF text) {
    HDC dc = item.hDC;
    RECT rect = item.rcItem;
    const bool pressed = (item.itemState & ODS_SELECTED) != 0;
    fill(dc, rect, face);
    // Without BF_ADJUST the edge leaves rect as it was, so the caption and focus rectangle are
    // measured from the full button.
    DrawEdge(dc, &rect, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);

    // One more than the text length, for the terminating null that GetWindowTextW writes.
    std::wstring caption(static_cast<std::size_t>(GetWindowTextLengthW(item.hwndItem)) + 1, L'\0');
    const int length = GetWindowTextW(item.hwndItem, caption.data(), static_cast<int>(caption.size()));
    RECT textArea = rect;
    if (pressed) OffsetRect(&textArea, 1, 1);
    SetTextColor(dc, text);
    SetBkMode(dc, TRANSPARENT);
    DrawTextW(dc, caption.c_str(), length, &textArea, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);

    if ((item.itemState & ODS_FOCUS) != 0) {
        RECT focus = rect;
        // Four pixels in on each side: an 80 by 24 face gets a 72 by 16 focus rectangle.
        InflateRect(&focus, -4, -4);
        DrawFocusRect(dc, &focus);
    }
}

}  // namespace form_runtime::win32
