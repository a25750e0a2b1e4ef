#pragma once
// The tools of practice mode, by window name, in the order the dialog lists them (captions from
// the window catalogue). Each of these windows declares its practice tasks (uebung()).

#include <QStringList>

namespace pelagrix {

inline const QStringList& Uebungswerkzeuge()
{
    static const QStringList namen{
        QStringLiteral("frmKursbeschickung"), QStringLiteral("frmPeilung"),   QStringLiteral("frmStrom"),
        QStringLiteral("frmBesteck"),         QStringLiteral("frmDistanz"),   QStringLiteral("frmFidK"),
        QStringLiteral("frmSextanten"),       QStringLiteral("frmHr_und_AZ"), QStringLiteral("frmMittagsbreite"),
        QStringLiteral("frmOrt_2H"),          QStringLiteral("frmZeit"),
    };
    return namen;
}

}  // namespace pelagrix
