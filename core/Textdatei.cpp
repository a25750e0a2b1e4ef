#include "core/Textdatei.h"

#include <QFile>
#include <QSaveFile>
#include <QSet>
#include <QStringDecoder>
#include <QStringEncoder>

namespace pelagrix {

namespace {

// Code page 1252 differs from Latin-1 only in 0x80-0x9F; five of those are unassigned.
constexpr char16_t CP1252_80_9F[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

int Cp1252_Byte(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return u;
    for (int i = 0; i < 32; ++i)
        if (CP1252_80_9F[i] && CP1252_80_9F[i] == u) return 0x80 + i;
    return -1;
}

QString Grund(const QFileDevice& f)
{
    switch (f.error()) {
    case QFileDevice::OpenError:
        return QFile::exists(f.fileName()) ? QStringLiteral("Zugriff verweigert oder Datei gesperrt.")
                          : QStringLiteral("Datei oder Pfad nicht gefunden.");
    case QFileDevice::ReadError: return QStringLiteral("Lesefehler.");
    case QFileDevice::WriteError: return QStringLiteral("Schreibfehler.");
    case QFileDevice::PermissionsError: return QStringLiteral("Zugriff verweigert.");
    default: return f.errorString();
    }
}

}  // namespace

QByteArray Cp1252_kodieren(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    for (QChar c : text) {
        const int b = Cp1252_Byte(c);
        out.append(static_cast<char>(b < 0 ? '?' : b));
    }
    return out;
}

QString Cp1252_dekodieren(const QByteArray& bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b >= 0x80 && b < 0xA0 && CP1252_80_9F[b - 0x80])
            out.append(QChar(CP1252_80_9F[b - 0x80]));
        else
            out.append(QChar(b));  // undefined bytes map to the C1 controls, as Windows does
    }
    return out;
}

QString Nicht_darstellbare_Zeichen(const QString& text)
{
    QString fehlend;
    QSet<char32_t> gesehen;
    for (char32_t u : text.toUcs4()) {
        const bool passt = u <= 0xFFFF && Cp1252_Byte(QChar(static_cast<char16_t>(u))) >= 0;
        if (!passt && !gesehen.contains(u)) {
            gesehen.insert(u);
            fehlend += QString::fromUcs4(&u, 1);
        }
    }
    return fehlend;
}

QStringList Zeilen_trennen(const QString& text)
{
    QStringList zeilen;
    QString aktuell;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == '\r' || c == '\n') {
            zeilen << aktuell;
            aktuell.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            aktuell += c;
        }
    }
    if (!aktuell.isEmpty()) zeilen << aktuell;
    return zeilen;
}

bool Textdatei_lesen(const QString& pfad, QString& text, QString* fehler)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) {
        if (fehler) *fehler = Grund(f);
        return false;
    }
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        if (fehler) *fehler = Grund(f);
        return false;
    }
    text = Cp1252_dekodieren(bytes);
    return true;
}

bool Textdatei_zeilen(const QString& pfad, QStringList& zeilen, QString* fehler)
{
    QString text;
    if (!Textdatei_lesen(pfad, text, fehler)) return false;
    zeilen = Zeilen_trennen(text);
    return true;
}

bool Textdatei_schreiben(const QString& pfad, const QString& text, QString* fehler)
{
    const QString fehlend = Nicht_darstellbare_Zeichen(text);
    if (!fehlend.isEmpty()) {
        if (fehler)
            *fehler = QStringLiteral("Der Text enthält Zeichen, die nicht gespeichert werden können: ") + fehlend;
        return false;
    }
    // One line end form on disk, whatever the text box or the file had.
    QString norm = text;
    norm.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace('\r', '\n');
    norm.replace('\n', QStringLiteral("\r\n"));
    QSaveFile f(pfad);
    if (!f.open(QIODevice::WriteOnly)) {
        if (fehler) *fehler = Grund(f);
        return false;
    }
    f.write(Cp1252_kodieren(norm));
    if (!f.commit()) {
        if (fehler) *fehler = Grund(f);
        return false;
    }
    return true;
}

}  // namespace pelagrix
