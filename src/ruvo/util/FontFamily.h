/*
 * Collects the names of Chinese font families as shared QString constants, so that callers spell
 * each family the same way.
 */
#pragma once
// Names of font families.
#include <QString>

namespace ruvo {

// The members are static inline, so all source files that include the header share one object per
// name and no separate definition is needed. A name here does not mean that the font is installed.
struct FontFamily {
    static inline const QString STHEITI = QStringLiteral("STHeiti");
    static inline const QString STKAITI = QStringLiteral("STKaiti");
    static inline const QString STSONG = QStringLiteral("STSong");
    // STFangsong and the later FangSong are separate entries with separate family names, as are
    // STKaiti and KaiTi; one does not stand in for the other.
    static inline const QString STFANGSONG = QStringLiteral("STFangsong");
    static inline const QString LIHEI_PRO_MEDIUM = QStringLiteral("LiHei Pro Medium");
    static inline const QString LISONG_PRO_LIGHT = QStringLiteral("LiSong Pro Light");
    static inline const QString BIAUKAI = QStringLiteral("BiauKai");
    static inline const QString APPLE_LIGOTHIC_MEDIUM = QStringLiteral("Apple LiGothic Medium");
    static inline const QString APPLE_LISUNG_LIGHT = QStringLiteral("Apple LiSung Light");
    static inline const QString PMINGLIU = QStringLiteral("PMingLiU");
    static inline const QString MINGLIU = QStringLiteral("MingLiU");
    // The family name has a hyphen, which an identifier cannot hold, so the constant uses an
    // underscore.
    static inline const QString DFKAI_SB = QStringLiteral("DFKai-SB");
    static inline const QString SIMHEI = QStringLiteral("SimHei");
    static inline const QString SIMSUN = QStringLiteral("SimSun");
    static inline const QString NSIMSUN = QStringLiteral("NSimSun");
    static inline const QString FANGSONG = QStringLiteral("FangSong");
    static inline const QString KAITI = QStringLiteral("KaiTi");
    // Here the underscore belongs to the family name itself, in this entry and the next.
    static inline const QString FANGSONG_GB2312 = QStringLiteral("FangSong_GB2312");
    static inline const QString KAITI_GB2312 = QStringLiteral("KaiTi_GB2312");
    // The spaces in multi-word family names are part of the name and must be kept.
    static inline const QString MICROSOFT_JHENGHEI = QStringLiteral("Microsoft JhengHei");
    static inline const QString MICROSOFT_YAHEI = QStringLiteral("Microsoft YaHei");
    static inline const QString LISU = QStringLiteral("LiSu");
    static inline const QString YOUYUAN = QStringLiteral("YouYuan");
    static inline const QString STXIHEI = QStringLiteral("STXihei");
    static inline const QString STZHONGSONG = QStringLiteral("STZhongsong");
    static inline const QString FZSHUTI = QStringLiteral("FZShuTi");
    static inline const QString FZYAOTI = QStringLiteral("FZYaoti");
    static inline const QString STCAIYUN = QStringLiteral("STCaiyun");
    static inline const QString STHUPO = QStringLiteral("STHupo");
    static inline const QString STLITI = QStringLiteral("STLiti");
    static inline const QString STXINGKAI = QStringLiteral("STXingkai");
    static inline const QString STXINWEI = QStringLiteral("STXinwei");
};

} // namespace ruvo
