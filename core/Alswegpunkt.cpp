/*
 * Offers a computed position as a new waypoint. Als_Wegpunkt_anbieten puts a named action into a
 * widget's context menu; when it fires, the Positionsquelle is asked inside the error trap, and
 * any position it gives goes to Als_Wegpunkt_speichern. The label variant builds that source from
 * two labels and installs an event filter, so right-clicking a label shows the action and a copy
 * entry. Als_Wegpunkt_zeigen finds the action again by its object name.
 */
#include "core/Alswegpunkt.h"

#include "core/Dialogdienst.h"
#include "core/Wegpunktnamedialog.h"
#include "core/modFehlerbehandlung.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPointer>

namespace pelagrix {

namespace {

// A result label can be selected with the mouse and would show only its own menu ("Kopieren");
// on the position itself the menu offers the waypoint first and copying after it.
class Positionsmenue : public QObject {
public:
    // Parented to the action, the filter is deleted together with it.
    explicit Positionsmenue(QAction* aktion) : QObject(aktion), m_aktion(aktion) {}

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        auto* label = qobject_cast<QLabel*>(objekt);
        // Any other event, and any right click while the action is hidden, goes on to the label's
        // own handling.
        if (ereignis->type() != QEvent::ContextMenu || !label || !m_aktion->isVisible()) return false;
        QMenu menue(label);
        menue.addAction(m_aktion);
        menue.addSeparator();
        QAction* kopieren = menue.addAction(QStringLiteral("Kopieren"));
        QObject::connect(kopieren, &QAction::triggered, label, [label] {
            QGuiApplication::clipboard()->setText(label->hasSelectedText() ? label->selectedText() : label->text());
        });
        menue.exec(static_cast<QContextMenuEvent*>(ereignis)->globalPos());
        // Returning true keeps the label's own menu from opening as well.
        return true;
    }

private:
    QAction* m_aktion;
};

void Warnen(QWidget* eltern, const QString& text, Symbol symbol = Symbol::Warnung)
{
    Dialogdienst::instanz().meldung(eltern, {QStringLiteral("Pelagrix"), text, symbol, Ok});
}

}  // namespace

QAction* Als_Wegpunkt_anbieten(QWidget* traeger, Positionsquelle position)
{
    auto* a = new QAction(QStringLiteral("Als Wegpunkt speichern..."), traeger);
    // Als_Wegpunkt_zeigen looks the action up by this name.
    a->setObjectName(QStringLiteral("mnuAlsWegpunkt"));
    traeger->addAction(a);
    traeger->setContextMenuPolicy(Qt::ActionsContextMenu);
    QObject::connect(a, &QAction::triggered, traeger, [traeger, position] {
        Fehlerfalle(QStringLiteral(" mnuAlsWegpunkt_Click"), [&] {
            if (const auto p = position()) Als_Wegpunkt_speichern(traeger, *p);
        }, traeger);
    });
    return a;
}

QAction* Als_Wegpunkt_anbieten(QWidget* traeger, QLabel* breite, QLabel* laenge)
{
    // QPointer makes a label that is already deleted read as empty text instead of being
    // dereferenced.
    QPointer<QLabel> b(breite), l(laenge);
    QAction* a = Als_Wegpunkt_anbieten(traeger, [traeger, b, l]() -> std::optional<Positionstext> {
        const Positionstext p{b ? b->text().trimmed() : QString(), l ? l->text().trimmed() : QString()};
        if (Position_aus(p)) return p;
        Fehlermeldung(2, {}, traeger);
        return std::nullopt;
    });
    auto* menue = new Positionsmenue(a);
    for (QLabel* label : {breite, laenge})
        if (label) label->installEventFilter(menue);
    return a;
}

void Als_Wegpunkt_zeigen(QWidget* traeger, bool anbieten)
{
    if (auto* a = traeger->findChild<QAction*>(QStringLiteral("mnuAlsWegpunkt"), Qt::FindDirectChildrenOnly))
        a->setVisible(anbieten);
    traeger->setContextMenuPolicy(anbieten ? Qt::ActionsContextMenu : Qt::NoContextMenu);
}

bool Als_Wegpunkt_speichern(QWidget* eltern, const Positionstext& position)
{
    const QString vorschlag =
        QStringLiteral("Ort vom ") + QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm"));
    Wegpunktnamedialog dialog(position.breite + QStringLiteral("  ") + position.laenge, vorschlag,
                              eltern ? eltern->window() : nullptr);
    // An empty name is treated like cancelling: nothing is written.
    if (Dialogdienst::instanz().modal(&dialog) != QDialog::Accepted || dialog.name().isEmpty()) return false;
    const QString gewuenscht = Wegpunktname_bereinigen(dialog.name());
    QList<Wegpunkteintrag> eintraege{{dialog.name(), position}};
    QString fehler;
    if (!Wegpunkte_anhaengen(eintraege, &fehler)) {
        Warnen(eltern, fehler);
        return false;
    }
    // Wegpunkte_anhaengen may change the entry's name in the list; a name other than the cleaned
    // wish is reported as information, not as a failure.
    if (eintraege.first().name != gewuenscht)
        Warnen(eltern,
               QStringLiteral("Einen Wegpunkt „%1“ gibt es schon; der neue heißt „%2“.").arg(gewuenscht, eintraege.first().name),
               Symbol::Information);
    return true;
}

}  // namespace pelagrix
