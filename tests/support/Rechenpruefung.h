#pragma once
// What the tests of the Qt-free terrestrial calculations share: their UTF-8 texts as QString, the
// messages in the two forms the tests compare, box texts in and out, and the settings' default
// deviation table.
//
// Header only, and included as "tests/support/Rechenpruefung.h": a suite that includes
// "support/..." is linked with the windows, one that includes only this stays a quick build
// against its calculation library.

#include "terrestrial/modRechenmeldung.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace pelagrix::test {

inline QString Q(const std::string& s) { return QString::fromStdString(s); }

// The texts of a container of std::string (protocol lines, a row of boxes), in order.
template <class Texte>
QStringList Liste(const Texte& texte)
{
    QStringList l;
    for (const std::string& s : texte) l << Q(s);
    return l;
}

// A row of N boxes from the texts of a data row; missing texts are empty.
template <std::size_t N>
std::array<std::string, N> Felder(const QStringList& l)
{
    std::array<std::string, N> f;
    for (std::size_t i = 0; i < N; ++i) f[i] = l.value(static_cast<qsizetype>(i)).toStdString();
    return f;
}

// "nummer|text|fokus" per message, in order.
inline QStringList Meldungen(const Rechenmeldungen& v)
{
    QStringList l;
    for (const auto& m : v) l << QString::number(m.nummer) + "|" + Q(m.text) + "|" + Q(m.fokus);
    return l;
}

// The messages in one text: number and text, "@" and the focus where there is one, ";" between
// them ("1 'Kurs'@txtKurs;100 cmdBerechnen_Click"); empty for none.
inline QString Meldungskette(const Rechenmeldungen& m)
{
    QStringList t;
    for (const auto& x : m) t << QString::number(x.nummer) + Q(x.text) + (x.fokus.empty() ? "" : "@" + Q(x.fokus));
    return t.join(';');
}

// The default deviation table of the settings ("000°" ... "350°").
inline const std::array<double, 36> ABLENKUNG{-2, 1, 3,  5,  7,  8,  9,  10, 10, 10, 9,  8,
                                              7,  6, 6,  5,  4,  3,  2,  2,  1,  -1, -2, -3,
                                              -4, -5, -6, -8, -9, -9, -10, -10, -9, -8, -6, -4};

}  // namespace pelagrix::test
