#pragma once
// The program's colour palette and its background texture.
#include <memory>

namespace rt { class BitmapData; }

namespace widgets {

struct Theme {
    static inline unsigned DEFAULT_COLOR_WHITE = 0xFFFFFF;
    static inline unsigned DEFAULT_COLOR_BLACK = 0x000000;
    static inline unsigned DEFAULT_COLOR_GRAY = 0xD9DCDE;
    static inline unsigned THEME_COLOR_BLUE = 0x307AFB;
    static inline unsigned THEME_FOOD_COLOR_BLUE = 0x2894FF;
    static inline unsigned HEADER_BAR_BACKGROUND_COLOR = 0xE3E8EE;
    static inline unsigned FOOTER_BAR_BACKGROUND_COLOR = 0xFFFFFF;
    static inline unsigned BUTTON_BAR_BACKGROUND_COLOR = 0xEFEFEF;
    static inline unsigned TIP_BACKGROUND_COLOR = 0xFF0000;
    static inline unsigned BUTTON_YES_BACKGROUND_COLOR = 0x2878FB;

    static inline unsigned TABLE_STATUS_COLOR_ALL = 0xCCCCCC;
    static inline unsigned TABLE_STATUS_BORDER_ALL = 0x9A9A9A;
    static inline unsigned TABLE_STATUS_COLOR_FREE_BLUE = 0x80C269;
    static inline unsigned TABLE_STATUS_BORDER_FREE_BLUE = 0x3A7E35;
    static inline unsigned TABLE_STATUS_TABLE_FREE_BLUE = 0xB6DDA8;
    static inline unsigned TABLE_STATUS_TABLE_FREE_BOTTOM_BLUE = 0xA2CD5A;
    static inline unsigned TABLE_STATUS_COLOR_USE_BLUE = 0xFFB399;
    static inline unsigned TABLE_STATUS_BORDER_USE_BLUE = 0xFF6C0B;
    static inline unsigned TABLE_STATUS_TABLE_USE_BLUE = 0xFFBA86;
    static inline unsigned TABLE_STATUS_TABLE_USE_BOTTOM_BLUE = 0xEE9572;
    static inline unsigned TABLE_STATUS_COLOR_BOOK_BLUE = 0xC07AB8;
    static inline unsigned TABLE_STATUS_BORDER_BOOK_BLUE = 0xC07AB8;
    static inline unsigned TABLE_STATUS_TABLE_BOOK_BLUE = 0xD2A2CC;
    static inline unsigned TABLE_STATUS_TABLE_BOOK_BOTTOM_BLUE = 0xC07AB8;
    static inline unsigned TABLE_STATUS_SELECT_COLOR_BLUE = 0x338FEE;
    static inline unsigned TABLE_STATUS_SELECT_BORDER_BLUE = 0x007AFB;
    static inline unsigned TABLE_STATUS_TABLE_PCREC_GRAY = 0xB0B0B0;
    static inline unsigned TABLE_STATUS_TABLE_WARNING_RED = 0xFF7F00;
    static inline unsigned TABLE_STATUS_TABLE_WECHAT_GREEN = 0x79CDCD;
    static inline unsigned OPERATION_SELECT_COLOR_BLUE = 0x006BDD;
    static inline unsigned OPERATION_SELECT_BORDER_BLUE = 0x0055AF;

    // A new bitmap of the embedded background texture on every read.
    static std::shared_ptr<rt::BitmapData> themeBMD();
};

} // namespace widgets
