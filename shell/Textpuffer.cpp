/*
 * Keeps the text as a list of lines and sends every edit through ersetzen. That function turns all
 * line ends into "\n", records a Schritt (start, removed text, inserted text) on the undo list and
 * then splices the lines in roh_ersetzen. Undo and redo replay a Schritt in the other direction
 * straight through roh_ersetzen, so they record nothing new; endeNach works out the span that the
 * replayed text covers. The list never becomes empty, because setzen adds one empty line and a
 * split always yields at least one part. Offsets count each line end as one character, as text()
 * does.
 */
#include "shell/Textpuffer.h"

#include <algorithm>

namespace pelagrix {

namespace {

// Enough for a long editing session; a step can hold a whole pasted file.
constexpr qsizetype MAX_SCHRITTE = 10000;

QString Zeilenenden_vereinheitlichen(const QString& text)
{
    if (!text.contains(QLatin1Char('\r'))) return text;
    QString t = text;
    // CR LF is replaced before a lone CR, so a Windows line end becomes one "\n" and not two.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

bool Wortzeichen(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }

}  // namespace

void Textpuffer::setzen(QList<QString>&& zeilen)
{
    m_zeilen = std::move(zeilen);
    if (m_zeilen.isEmpty()) m_zeilen.append(QString());
    m_rueck.clear();
    m_vor.clear();
    m_zusammenfassen = false;
}

QString Textpuffer::text() const
{
    // Starts at the number of separators, which is lines minus one, so the reserve fits the joined
    // text exactly.
    qsizetype laenge = m_zeilen.size() - 1;
    for (const QString& z : m_zeilen) laenge += z.size();
    QString t;
    t.reserve(laenge);
    for (qsizetype i = 0; i < m_zeilen.size(); ++i) {
        if (i > 0) t += QLatin1Char('\n');
        t += m_zeilen[i];
    }
    return t;
}

Stelle Textpuffer::begrenzt(Stelle s) const
{
    // The line is clamped first, because the column's upper bound is that line's length.
    s.zeile = std::clamp<qsizetype>(s.zeile, 0, m_zeilen.size() - 1);
    s.spalte = std::clamp<qsizetype>(s.spalte, 0, m_zeilen[s.zeile].size());
    return s;
}

QString Textpuffer::bereich(Stelle von, Stelle bis) const
{
    von = begrenzt(von);
    bis = begrenzt(bis);
    if (bis < von) std::swap(von, bis);
    if (von.zeile == bis.zeile) return m_zeilen[von.zeile].mid(von.spalte, bis.spalte - von.spalte);
    // The separators plus the full lengths of every line in the span: this is an upper bound,
    // since the first line's head and the last line's tail are not taken.
    qsizetype laenge = bis.zeile - von.zeile;
    for (qsizetype i = von.zeile; i <= bis.zeile; ++i) laenge += m_zeilen[i].size();
    QString t;
    t.reserve(laenge);
    t += QStringView(m_zeilen[von.zeile]).mid(von.spalte);
    for (qsizetype i = von.zeile + 1; i < bis.zeile; ++i) {
        t += QLatin1Char('\n');
        t += m_zeilen[i];
    }
    t += QLatin1Char('\n');
    t += QStringView(m_zeilen[bis.zeile]).left(bis.spalte);
    return t;
}

Stelle Textpuffer::endeNach(Stelle anfang, const QString& text)
{
    const qsizetype umbrueche = text.count(QLatin1Char('\n'));
    if (umbrueche == 0) return {anfang.zeile, anfang.spalte + text.size()};
    return {anfang.zeile + umbrueche, text.size() - text.lastIndexOf(QLatin1Char('\n')) - 1};
}

Stelle Textpuffer::roh_ersetzen(Stelle von, Stelle bis, const QString& text)
{
    if (von.zeile == bis.zeile && !text.contains(QLatin1Char('\n'))) {
        m_zeilen[von.zeile].replace(von.spalte, bis.spalte - von.spalte, text);
        return {von.zeile, von.spalte + text.size()};
    }
    const QList<QStringView> teile = QStringView(text).split(QLatin1Char('\n'));
    const QString kopf = m_zeilen[von.zeile].left(von.spalte);
    const QString rest = m_zeilen[bis.zeile].mid(bis.spalte);
    const qsizetype alt = bis.zeile - von.zeile + 1;
    const qsizetype neu = teile.size();
    if (neu > alt)
        m_zeilen.insert(von.zeile + 1, neu - alt, QString());
    else if (alt > neu)
        m_zeilen.remove(von.zeile + 1, alt - neu);
    for (qsizetype i = 0; i < neu; ++i) {
        QString z = i == 0 ? kopf : QString();
        z += teile[i];
        if (i == neu - 1) z += rest;
        m_zeilen[von.zeile + i] = std::move(z);
    }
    // The head counts towards the end column only when the text had no break.
    return {von.zeile + neu - 1, (neu == 1 ? kopf.size() : 0) + teile.back().size()};
}

Stelle Textpuffer::ersetzen(Stelle von, Stelle bis, const QString& text)
{
    von = begrenzt(von);
    bis = begrenzt(bis);
    if (bis < von) std::swap(von, bis);
    const QString neu = Zeilenenden_vereinheitlichen(text);
    QString entfernt = bereich(von, bis);
    // When nothing is removed and nothing inserted, no step is recorded and the redo list stays.
    if (entfernt.isEmpty() && neu.isEmpty()) return von;

    // Typed characters in a row undo together, as one word.
    const bool getippt = entfernt.isEmpty() && neu.size() == 1 && neu[0] != QLatin1Char('\n');
    bool angehaengt = false;
    // A typed character grows the last step only if that step removed nothing and ended exactly at
    // von. Example: "a" typed at {0,0}, then "b" at {0,1}: endeNach({0,0}, "a") is {0,1}, so the
    // step becomes "ab". Undo, redo and schrittBeenden clear m_zusammenfassen.
    if (getippt && m_zusammenfassen && !m_rueck.isEmpty()) {
        Schritt& letzter = m_rueck.last();
        if (letzter.entfernt.isEmpty() && endeNach(letzter.anfang, letzter.eingefuegt) == von) {
            letzter.eingefuegt += neu;
            angehaengt = true;
        }
    }
    if (!angehaengt) {
        m_rueck.append({von, std::move(entfernt), neu});
        // Dropping the oldest step keeps the newest 10000.
        if (m_rueck.size() > MAX_SCHRITTE) m_rueck.removeFirst();
    }
    // Any new edit, merged or not, ends the redo history.
    m_vor.clear();
    m_zusammenfassen = getippt;
    return roh_ersetzen(von, bis, neu);
}

bool Textpuffer::rueckgaengig(Stelle& cursor)
{
    if (m_rueck.isEmpty()) return false;
    Schritt s = m_rueck.takeLast();
    // Removes the span that the inserted text covers now and puts the removed text back; the caret
    // goes to its end.
    roh_ersetzen(s.anfang, endeNach(s.anfang, s.eingefuegt), s.entfernt);
    cursor = endeNach(s.anfang, s.entfernt);
    m_vor.append(std::move(s));
    m_zusammenfassen = false;
    return true;
}

bool Textpuffer::wiederherstellen(Stelle& cursor)
{
    if (m_vor.isEmpty()) return false;
    Schritt s = m_vor.takeLast();
    // The mirror of undo: removes the restored text and inserts the step's text again.
    roh_ersetzen(s.anfang, endeNach(s.anfang, s.entfernt), s.eingefuegt);
    cursor = endeNach(s.anfang, s.eingefuegt);
    m_rueck.append(std::move(s));
    m_zusammenfassen = false;
    return true;
}

qsizetype Textpuffer::versatz(Stelle s) const
{
    s = begrenzt(s);
    qsizetype v = s.spalte;
    // Each earlier line adds its length plus one for its line end, so the cost grows with the line
    // number.
    for (qsizetype i = 0; i < s.zeile; ++i) v += m_zeilen[i].size() + 1;
    return v;
}

Stelle Textpuffer::stelleAusVersatz(qsizetype versatz) const
{
    for (qsizetype i = 0; i < m_zeilen.size(); ++i) {
        // A negative offset lands at column 0 of the first line; an offset past the end gives
        // ende(). Example: lines "ab" and "cd" with offset 3: 3 > 2, so 3 is subtracted, leaving
        // 0, which gives {1,0}.
        if (versatz <= m_zeilen[i].size()) return {i, std::max<qsizetype>(versatz, 0)};
        versatz -= m_zeilen[i].size() + 1;
    }
    return ende();
}

qsizetype Wortanfang_vor(const QString& zeile, qsizetype spalte)
{
    // Skips the non-word characters to the left, then the word itself. Example: "foo  bar" from 5
    // passes the two spaces to 3, then "foo" to 0.
    qsizetype i = std::clamp<qsizetype>(spalte, 0, zeile.size());
    while (i > 0 && !Wortzeichen(zeile[i - 1])) --i;
    while (i > 0 && Wortzeichen(zeile[i - 1])) --i;
    return i;
}

qsizetype Wortende_nach(const QString& zeile, qsizetype spalte)
{
    // Skips the rest of the current word, then the gap, so it stops at the start of the next word:
    // "foo  bar" from 1 gives 5.
    qsizetype i = std::clamp<qsizetype>(spalte, 0, zeile.size());
    while (i < zeile.size() && Wortzeichen(zeile[i])) ++i;
    while (i < zeile.size() && !Wortzeichen(zeile[i])) ++i;
    return i;
}

}  // namespace pelagrix
