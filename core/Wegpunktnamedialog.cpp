/*
 * Shows a position and a name field preset with a suggestion. OK is enabled only while the trimmed
 * name is not empty, and name() returns that trimmed text.
 */
#include "core/Wegpunktnamedialog.h"

#include "core/Wegpunktablage.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace pelagrix {

Wegpunktnamedialog::Wegpunktnamedialog(const QString& position, const QString& vorschlag, QWidget* eltern)
    : QDialog(eltern)
{
    setObjectName(QStringLiteral("frmWegpunktname"));
    setWindowTitle(QStringLiteral("Als Wegpunkt speichern"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* haupt = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Position:"), new QLabel(position, this));
    m_name = new QLineEdit(vorschlag, this);
    m_name->setObjectName(QStringLiteral("txtName"));
    // The waypoint file holds 30 characters of a name.
    m_name->setMaxLength(WEGPUNKTNAME_LAENGE);
    // Wide enough for 30 "n" glyphs of the field's font, so a name of full length shows without
    // scrolling.
    m_name->setMinimumWidth(m_name->fontMetrics().horizontalAdvance(QString(WEGPUNKTNAME_LAENGE, QLatin1Char('n'))));
    // The suggestion is selected, so typing replaces it.
    m_name->selectAll();
    auto* beschriftung = new QLabel(QStringLiteral("&Name:"), this);
    // The buddy sends the mnemonic of "&Name:" to the field.
    beschriftung->setBuddy(m_name);
    form->addRow(beschriftung, m_name);
    haupt->addLayout(form);

    auto* knoepfe = new QDialogButtonBox(this);
    m_ok = knoepfe->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    m_ok->setDefault(true);
    knoepfe->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole);
    haupt->addWidget(knoepfe);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A waypoint without a name could not be chosen in a list.
    auto pruefen = [this] { m_ok->setEnabled(!name().isEmpty()); };
    connect(m_name, &QLineEdit::textChanged, this, pruefen);
    // Called once directly so that an empty suggestion starts with OK disabled.
    pruefen();
    // The dialog keeps the size of its layout and cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

QString Wegpunktnamedialog::name() const
{
    // Outer blanks are dropped, so a name made only of blanks counts as empty.
    return m_name->text().trimmed();
}

}  // namespace pelagrix
