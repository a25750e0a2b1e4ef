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

// The five unassigned bytes load as the C1 controls of the same number and must save back so.
bool Unbelegt(char16_t u) { return u == 0x81 || u == 0x8D || u == 0x8F || u == 0x90 || u == 0x9D; }

int Cp1252_Byte(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF) || Unbelegt(u)) return u;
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
    case QFileDevice::ResourceError: return QStringLiteral("Kein Platz mehr auf dem Datenträger.");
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

namespace {

bool Darstellbar(char32_t u) { return u <= 0xFFFF && Cp1252_Byte(QChar(static_cast<char16_t>(u))) >= 0; }

// Controls and invisible characters would show as nothing inside the quotes; the code point
// names them all the same.
QString Zeichen_in_Anfuehrung(char32_t u)
{
    const bool sichtbar = QChar::isPrint(u) && QChar::category(u) != QChar::Separator_Space;
    return QStringLiteral("„") + (sichtbar ? QString::fromUcs4(&u, 1) : QString()) + QStringLiteral("“");
}

}  // namespace

QList<Fremdzeichen> Nicht_darstellbare_Stellen(const QString& text)
{
    QList<Fremdzeichen> fehlend;
    QSet<char32_t> gesehen;
    int zeile = 1, spalte = 1;
    const QList<uint> zeichen = text.toUcs4();
    for (qsizetype i = 0; i < zeichen.size(); ++i) {
        const char32_t u = zeichen[i];
        if (u == '\r' || u == '\n') {
            if (u == '\r' && i + 1 < zeichen.size() && zeichen[i + 1] == '\n') ++i;
            ++zeile;
            spalte = 1;
            continue;
        }
        if (!Darstellbar(u) && !gesehen.contains(u)) {
            gesehen.insert(u);
            fehlend.append({u, zeile, spalte});
        }
        ++spalte;
    }
    return fehlend;
}

QString Nicht_darstellbare_Zeichen(const QString& text)
{
    QString fehlend;
    for (const Fremdzeichen& f : Nicht_darstellbare_Stellen(text)) fehlend += QString::fromUcs4(&f.zeichen, 1);
    return fehlend;
}

QString Fremdzeichen_beschreiben(const QList<Fremdzeichen>& zeichen)
{
    // A text pasted from elsewhere can hold hundreds; the first few show what to look for.
    constexpr int HOECHSTENS = 10;
    QStringList teile;
    for (int i = 0; i < zeichen.size() && i < HOECHSTENS; ++i) {
        const Fremdzeichen& f = zeichen[i];
        teile << QStringLiteral("%1 (U+%2, Zeile %3, Spalte %4)")
                     .arg(Zeichen_in_Anfuehrung(f.zeichen))
                     .arg(QString::number(uint(f.zeichen), 16).toUpper().rightJustified(4, QChar('0')))
                     .arg(f.zeile)
                     .arg(f.spalte);
    }
    QString text = teile.join(QStringLiteral(", "));
    if (zeichen.size() > HOECHSTENS)
        text += QStringLiteral(" und %1 weitere").arg(zeichen.size() - HOECHSTENS);
    return text;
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

namespace {

// The refusal comes before any file is touched, so nothing is written.
bool Darstellbar_pruefen(const QString& text, QString* fehler)
{
    const QList<Fremdzeichen> fehlend = Nicht_darstellbare_Stellen(text);
    if (fehlend.isEmpty()) return true;
    if (fehler)
        *fehler = QStringLiteral("Der Text enthält Zeichen, die nicht gespeichert werden können: ")
                  + Fremdzeichen_beschreiben(fehlend);
    return false;
}

// Every write and the flush are checked: a full disk shows only there (the commit of a save
// file still succeeds after a failed flush and would leave a truncated file).
bool Bytes_schreiben(QFileDevice& ziel, const QString& text, QString* fehler)
{
    // One line end form on disk, whatever the text box or the file had.
    QString norm = text;
    norm.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace('\r', '\n');
    norm.replace('\n', QStringLiteral("\r\n"));
    const QByteArray bytes = Cp1252_kodieren(norm);
    qint64 geschrieben = 0;
    while (geschrieben < bytes.size()) {
        const qint64 n = ziel.write(bytes.constData() + geschrieben, bytes.size() - geschrieben);
        if (n <= 0) {
            if (fehler) *fehler = Grund(ziel);
            return false;
        }
        geschrieben += n;
    }
    if (!ziel.flush()) {
        if (fehler) *fehler = Grund(ziel);
        return false;
    }
    return true;
}

}  // namespace

bool Textdatei_schreiben(QFileDevice& ziel, const QString& text, QString* fehler)
{
    return Darstellbar_pruefen(text, fehler) && Bytes_schreiben(ziel, text, fehler);
}

bool Textdatei_schreiben(const QString& pfad, const QString& text, QString* fehler)
{
    if (!Darstellbar_pruefen(text, fehler)) return false;
    QSaveFile f(pfad);
    if (!f.open(QIODevice::WriteOnly)) {
        if (fehler) *fehler = Grund(f);
        return false;
    }
    if (!Bytes_schreiben(f, text, fehler)) {
        // The old file stays as it was; the temporary goes.
        f.cancelWriting();
        return false;
    }
    if (!f.commit()) {
        if (fehler) *fehler = Grund(f);
        return false;
    }
    return true;
}

}  // namespace pelagrix
