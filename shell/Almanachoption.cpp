/*
 * Keeps the almanac option in one place: Almanachauswahl_einfuegen adds a list named cboAlmanach,
 * Almanachauswahl_anzeigen fills it from the store, Almanachauswahl_Einstellung turns its index
 * back into the text to store, and Almanach_anwenden hands the stored choice to the engine. Index
 * 0 means Standard and index 1 means Genau in both directions, which follows the order in which
 * the two items are added.
 */
#include "shell/Almanachoption.h"

#include "astro/modGenauerAlmanach.h"
#include "core/modAlmanachvermerk.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

namespace pelagrix {

namespace {

const QString ABSCHNITT = QStringLiteral("Allgemein");
const QString SCHLUESSEL = QStringLiteral("Almanach");
const QString LISTENNAME = QStringLiteral("cboAlmanach");

QComboBox* Liste(const QWidget* dialog)
{
    // The lookup is by object name, so only a list made by Almanachauswahl_einfuegen under that
    // dialog is found; a null dialog gives null.
    return dialog ? dialog->findChild<QComboBox*>(LISTENNAME) : nullptr;
}

}  // namespace

bool Almanach_genau_eingestellt()
{
    const QString wert = Einstellung_lesen(ABSCHNITT, SCHLUESSEL, QString::fromLatin1(ALMANACH_STANDARD));
    // Surrounding spaces and case are ignored, so " genau " counts as Genau; an empty or unknown
    // value counts as Standard.
    return wert.trimmed().compare(QString::fromLatin1(ALMANACH_GENAU), Qt::CaseInsensitive) == 0;
}

void Almanach_anwenden()
{
    Almanach_waehlen(Almanach_genau_eingestellt() ? Almanachart::Genau : Almanachart::Standard);
    Almanachvermerk_Quelle_setzen(&Almanach_genau);
}

void Almanachauswahl_einfuegen(QGridLayout* raster, int zeile, QWidget* eltern)
{
    auto* liste = new QComboBox(eltern);
    liste->setObjectName(LISTENNAME);
    liste->addItem(QString::fromLatin1(ALMANACH_STANDARD));
    liste->addItem(QString::fromLatin1(ALMANACH_GENAU));
    auto* text = new QLabel(QStringLiteral("Almanach"), eltern);
    text->setBuddy(liste);
    raster->addWidget(text, zeile, 0);
    raster->addWidget(liste, zeile, 1);
}

void Almanachauswahl_anzeigen(QWidget* dialog)
{
    if (QComboBox* liste = Liste(dialog)) liste->setCurrentIndex(Almanach_genau_eingestellt() ? 1 : 0);
}

Einstellung Almanachauswahl_Einstellung(const QWidget* dialog)
{
    const QComboBox* liste = Liste(dialog);
    // If no list is found, Standard is saved.
    const bool genau = liste && liste->currentIndex() == 1;
    return {ABSCHNITT, SCHLUESSEL, QString::fromLatin1(genau ? ALMANACH_GENAU : ALMANACH_STANDARD)};
}

}  // namespace pelagrix
