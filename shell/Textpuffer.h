#pragma once
// The editor's text as a list of lines, with undo and redo. A protocol of fifty megabytes has
// about 650 000 lines; a document with a block and a layout per line takes seconds and several
// times the file's size to fill, a list of strings a fraction of both.

#include <QList>
#include <QString>

#include <compare>

namespace pelagrix {

struct Stelle {
    qsizetype zeile = 0;
    qsizetype spalte = 0;
    auto operator<=>(const Stelle&) const = default;
};

class Textpuffer {
public:
    Textpuffer() : m_zeilen{QString()} {}

    // Replaces the whole text; undo and redo start afresh. An empty list is one empty line.
    void setzen(QList<QString>&& zeilen);
    const QList<QString>& zeilen() const { return m_zeilen; }
    qsizetype anzahl() const { return m_zeilen.size(); }
    const QString& zeile(qsizetype i) const { return m_zeilen[i]; }
    // The lines joined by "\n".
    QString text() const;

    Stelle anfang() const { return {}; }
    Stelle ende() const { return {m_zeilen.size() - 1, m_zeilen.back().size()}; }
    // The nearest valid place.
    Stelle begrenzt(Stelle s) const;

    QString bereich(Stelle von, Stelle bis) const;
    // Replaces [von, bis) with text (CR LF, CR and LF all end a line) and returns the end of the
    // new text. The change can be undone.
    Stelle ersetzen(Stelle von, Stelle bis, const QString& text);

    bool kannRueckgaengig() const { return !m_rueck.isEmpty(); }
    bool kannWiederherstellen() const { return !m_vor.isEmpty(); }
    // Undoes or redoes one step and returns where the caret belongs, or false when there is none.
    bool rueckgaengig(Stelle& cursor);
    bool wiederherstellen(Stelle& cursor);
    // The next change starts a step of its own, also when it continues the typing before it.
    void schrittBeenden() { m_zusammenfassen = false; }

    // Character offset of a place, counting each line end as one character.
    qsizetype versatz(Stelle s) const;
    Stelle stelleAusVersatz(qsizetype versatz) const;

private:
    struct Schritt {
        Stelle anfang;
        QString entfernt;
        QString eingefuegt;
    };
    Stelle roh_ersetzen(Stelle von, Stelle bis, const QString& text);
    static Stelle endeNach(Stelle anfang, const QString& text);

    QList<QString> m_zeilen;
    QList<Schritt> m_rueck;
    QList<Schritt> m_vor;
    bool m_zusammenfassen = false;
};

// Word boundaries for Ctrl+arrows and double clicks: letters, digits and "_" form words.
qsizetype Wortanfang_vor(const QString& zeile, qsizetype spalte);
qsizetype Wortende_nach(const QString& zeile, qsizetype spalte);

}  // namespace pelagrix
