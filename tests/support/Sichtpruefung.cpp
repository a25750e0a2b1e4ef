/*
 * Finds texts that a window cannot show whole. For each visible label and each visible read-only
 * line edit that has text, it works out the rectangle the text is drawn in and clips it by every
 * parent up to the window. It then measures the size the text needs in the widget's font. A text
 * that needs more width or height than the visible part gets one report line.
 */
#include "support/Sichtpruefung.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextDocument>
#include <QtMath>

namespace pelagrix::test {

namespace {

// The part of the widget's rectangle that its parents up to `fenster` leave visible, in the
// widget's own coordinates.
QRect Sichtbarer_Teil(QWidget* w, QWidget* fenster, const QRect& r)
{
    // Each step maps the still visible part into the ancestor, cuts it to the ancestor's rectangle
    // and maps it back. The loop stops at the window, at the top of the tree, or when nothing is
    // left. Example: a label 200 pixels wide inside a parent 150 wide, both at x=0, keeps 150.
    QRect sichtbar = r;
    for (QWidget* a = w->parentWidget(); a && sichtbar.isValid(); a = a->parentWidget()) {
        const QRect imVorfahren = QRect(w->mapTo(a, sichtbar.topLeft()), sichtbar.size()).intersected(a->rect());
        sichtbar = QRect(w->mapFrom(a, imVorfahren.topLeft()), imVorfahren.size());
        if (a == fenster) break;
    }
    return sichtbar;
}

QString Name(QWidget* w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// The size the label's text needs; for word-wrapped text at the width it has.
QSize Textbedarf(QLabel* l, int breite)
{
    const QString text = l->text();
    // AutoText counts as rich only where Qt guesses markup, which is the same test the label
    // applies.
    const bool reich = l->textFormat() == Qt::RichText
                       || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    if (reich) {
        QTextDocument d;
        d.setDefaultFont(l->font());
        d.setDocumentMargin(0);
        d.setHtml(text);
        // A text width of -1 lays the document out without wrapping, so idealWidth is the width of
        // its longest line.
        if (l->wordWrap()) d.setTextWidth(breite);
        else d.setTextWidth(-1);
        const QSizeF s = l->wordWrap() ? d.size() : QSizeF(d.idealWidth(), d.size().height());
        return QSize(qCeil(s.width()), qCeil(s.height()));
    }
    int flags = Qt::TextShowMnemonic | Qt::TextExpandTabs;
    if (l->wordWrap()) flags |= Qt::TextWordWrap;
    const QFontMetrics fm(l->font());
    // Without wrapping, the 100000-pixel box never breaks a line, so the bounding rectangle has
    // the text's natural width.
    return fm.boundingRect(QRect(0, 0, l->wordWrap() ? breite : 100000, 100000), flags, text).size();
}

}  // namespace

QStringList Verdeckte_Texte(QWidget* fenster)
{
    QStringList befunde;
    // A frame in the MDI area goes by the name of the window it holds.
    const auto* rahmen = qobject_cast<QMdiSubWindow*>(fenster);
    const QString fenstername = Name(rahmen && rahmen->widget() ? rahmen->widget() : fenster);
    auto melden = [&](QWidget* w, const QString& text, QSize braucht, QSize hat) {
        befunde << QStringLiteral("%1 / %2 \"%3\": braucht %4x%5, sichtbar %6x%7")
                       .arg(fenstername, Name(w), text)
                       .arg(braucht.width()).arg(braucht.height())
                       .arg(hat.width()).arg(hat.height());
    };

    for (QLabel* l : fenster->findChildren<QLabel*>()) {
        if (!l->isVisibleTo(fenster) || l->text().isEmpty()) continue;
        QRect r = l->contentsRect();
        const int m = l->margin();
        r.adjust(m, m, -m, -m);
        int einzug = l->indent();
        // A negative indent means the label's default: half the advance of "x" when it has a
        // frame, none otherwise.
        if (einzug < 0) einzug = l->frameWidth() > 0 ? QFontMetrics(l->font()).horizontalAdvance(QLatin1Char('x')) / 2 : 0;
        if (einzug > 0) {
            // visualAlignment turns leading and trailing into left and right for the layout
            // direction, so the indent comes off the side the text actually starts from.
            const Qt::Alignment a = QStyle::visualAlignment(l->layoutDirection(), l->alignment());
            if (a & Qt::AlignLeft) r.setLeft(r.left() + einzug);
            if (a & Qt::AlignRight) r.setRight(r.right() - einzug);
            if (a & Qt::AlignTop) r.setTop(r.top() + einzug);
            if (a & Qt::AlignBottom) r.setBottom(r.bottom() - einzug);
        }
        const QRect sichtbar = Sichtbarer_Teil(l, fenster, r);
        const QSize braucht = Textbedarf(l, r.width());
        if (braucht.width() > sichtbar.width() || braucht.height() > sichtbar.height())
            melden(l, l->text(), braucht, sichtbar.size());
    }

    for (QLineEdit* e : fenster->findChildren<QLineEdit*>()) {
        // Editable boxes are not checked, only read-only ones that show a text.
        if (!e->isVisibleTo(fenster) || !e->isReadOnly() || e->displayText().isEmpty()) continue;
        QStyleOptionFrame opt;
        opt.initFrom(e);
        opt.rect = e->rect();
        // The style option is filled the way a line edit fills its own, so the style returns the
        // rectangle the box draws its text in.
        opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
        opt.midLineWidth = 0;
        opt.state |= QStyle::State_Sunken;
        opt.features = QStyleOptionFrame::None;
        QRect r = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e);
        r = r.marginsRemoved(e->textMargins());
        r.adjust(2, 0, -2, 0);  // the box's own horizontal margin around its text
        const QRect sichtbar = Sichtbarer_Teil(e, fenster, r);
        const QFontMetrics fm(e->font());
        // The whole displayed text is measured as a single line at the height of the font.
        const QSize braucht(fm.horizontalAdvance(e->displayText()), fm.height());
        if (braucht.width() > sichtbar.width() || braucht.height() > sichtbar.height())
            melden(e, e->displayText(), braucht, sichtbar.size());
    }
    return befunde;
}

}  // namespace pelagrix::test
