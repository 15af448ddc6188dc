#pragma once
// Builds the message box over every screen: its dim, its card with the title on a ribbon, the
// text, YES and NO (with the advert caption) or OK.
class QLMsgBox;

class QLMsgBoxLayout {
public:
    static QLMsgBox& Build();
};
