#include "core/Dialogdienst.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTreeView>

namespace pelagrix {

namespace {

QMessageBox::Icon Qt_Symbol(Symbol s)
{
    switch (s) {
    case Symbol::Information: return QMessageBox::Information;
    case Symbol::Warnung: return QMessageBox::Warning;
    case Symbol::Frage: return QMessageBox::Question;
    case Symbol::Fehler: return QMessageBox::Critical;
    case Symbol::Keins: break;
    }
    return QMessageBox::NoIcon;
}

// "Textdateien (*.txt)" entries joined the way the Qt file dialogs take them.
QString Filtertext(const QStringList& filter) { return filter.join(QStringLiteral(";;")); }

// Real dialogs hang on the top-level window, never on the asking widget: a tool window can be
// closed and deleted while its message is open (a delayed mnemonic click does it), and it must
// not take the running dialog along. The QPointer notices should the top level go all the same.
QWidget* Oberfenster(QWidget* eltern) { return eltern ? eltern->window() : nullptr; }

// Modal to the program's window only, so that a window of its own (the help viewer) stays usable
// while the dialog is open.
template <class Dialog>
void Modalitaet_setzen(Dialog* d)
{
    d->setWindowModality(d->parentWidget() ? Qt::WindowModal : Qt::ApplicationModal);
}

// Fixed-size dialog frame: title and close box, no minimise or maximise.
constexpr Qt::WindowFlags MELDUNGSRAHMEN = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                           | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                                           | Qt::MSWindowsFixedSizeDialogHint;

QLocale Deutsch() { return QLocale(QLocale::German, QLocale::Germany); }

// The file list shows sizes and dates in the system's format; the program shows German ones.
class DeutscheDateiliste : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int rolle) const override
    {
        auto* quelle = qobject_cast<QFileSystemModel*>(sourceModel());
        if (rolle != Qt::DisplayRole || !quelle || !index.isValid()) return QIdentityProxyModel::data(index, rolle);
        const QModelIndex q = mapToSource(index);
        switch (index.column()) {
        case 1:
            if (quelle->isDir(q)) break;
            return Deutsch().formattedDataSize(quelle->size(q));
        case 3: {
            const QDateTime zeit = quelle->lastModified(q);
            if (!zeit.isValid()) break;
            return Deutsch().toString(zeit, QStringLiteral("dd.MM.yyyy HH:mm"));
        }
        default: break;
        }
        return QIdentityProxyModel::data(index, rolle);
    }
};

QFileDialog* Dateidialog(QWidget* eltern, const Dateiauswahl& a)
{
    auto* d = new QFileDialog(Oberfenster(eltern), a.titel, a.ordner, Filtertext(a.filter));
    // Qt's own dialog: a desktop's native one follows the system's language, not the program's.
    d->setOption(QFileDialog::DontUseNativeDialog, true);
    d->setLocale(Deutsch());
    d->setProxyModel(new DeutscheDateiliste(d));
    if (auto* liste = d->findChild<QTreeView*>(QStringLiteral("treeView"))) {
        // Size, type and date as wide as their texts; the name takes the rest.
        QHeaderView* kopf = liste->header();
        kopf->setStretchLastSection(false);
        kopf->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int spalte = 1; spalte < kopf->count(); ++spalte)
            kopf->setSectionResizeMode(spalte, QHeaderView::ResizeToContents);
    }
    d->resize(d->sizeHint().expandedTo(QSize(760, 460)));
    Modalitaet_setzen(d);
    if (!a.filter.isEmpty()) d->selectNameFilter(a.filter.first());
    return d;
}

QString Gewaehlte_Datei(QPointer<QFileDialog>& d)
{
    const bool angenommen = d->exec() == QDialog::Accepted;
    if (!d) return {};
    const QStringList dateien = d->selectedFiles();
    delete d.data();
    return angenommen && !dateien.isEmpty() ? dateien.first() : QString();
}

class EchteDialoge : public Dialogdienst {
public:
    int meldung(QWidget* eltern, const Meldung& m) override
    {
        QPointer<QMessageBox> box =
            new QMessageBox(Qt_Symbol(m.symbol), m.titel, m.text, QMessageBox::NoButton, Oberfenster(eltern));
        Modalitaet_setzen(box.data());
        // After the modality: a window-modal message box makes itself a sheet, dropping the frame.
        box->setWindowFlags(MELDUNGSRAHMEN);
        const std::pair<Knopf, QMessageBox::StandardButton> zuordnung[] = {
            {Ja, QMessageBox::Yes}, {Nein, QMessageBox::No}, {Ok, QMessageBox::Ok}, {Abbrechen, QMessageBox::Cancel}};
        for (const auto& [k, qt] : zuordnung)
            if (m.knoepfe & k) box->addButton(qt);
        QPushButton* hilfe = nullptr;
        if (m.hilfeThema >= 0) {
            hilfe = box->addButton(QMessageBox::Help);
            // The help button opens the topic and leaves the box open until another button is
            // pressed: it must not end the box as every other button does.
            if (auto* leiste = box->findChild<QDialogButtonBox*>())
                QObject::disconnect(hilfe, &QAbstractButton::clicked, leiste, nullptr);
            const int thema = m.hilfeThema;
            QObject::connect(hilfe, &QAbstractButton::clicked, box, [thema] { Hilfe_zeigen(thema); });
        }
        QMessageBox::StandardButton gedrueckt = QMessageBox::NoButton;
        for (;;) {
            box->exec();
            if (!box) break;
            if (hilfe && box->clickedButton() == hilfe) continue;
            gedrueckt = box->standardButton(box->clickedButton());
            break;
        }
        delete box.data();
        for (const auto& [k, qt] : zuordnung)
            if (gedrueckt == qt) return k;
        // Closed with the window's close box: the "no" answer of the box.
        if (m.knoepfe & Abbrechen) return Abbrechen;
        if (m.knoepfe & Nein) return Nein;
        return Ok;
    }

    QString dateiOeffnen(QWidget* eltern, const Dateiauswahl& a) override
    {
        QPointer<QFileDialog> d = Dateidialog(eltern, a);
        d->setAcceptMode(QFileDialog::AcceptOpen);
        d->setFileMode(QFileDialog::ExistingFile);
        d->setOption(QFileDialog::ReadOnly, false);
        return Gewaehlte_Datei(d);
    }

    QString dateiSpeichern(QWidget* eltern, const Dateiauswahl& a) override
    {
        QPointer<QFileDialog> d = Dateidialog(eltern, a);
        d->setAcceptMode(QFileDialog::AcceptSave);
        d->setFileMode(QFileDialog::AnyFile);
        if (!a.standardEndung.isEmpty()) d->setDefaultSuffix(a.standardEndung);
        if (!a.vorschlag.isEmpty()) d->selectFile(a.vorschlag);
        return Gewaehlte_Datei(d);
    }

    bool drucker(QWidget* eltern, QPrinter& p) override
    {
        QPointer<QPrintDialog> d = new QPrintDialog(&p, Oberfenster(eltern));
        Modalitaet_setzen(d.data());
        const bool angenommen = d->exec() == QDialog::Accepted;
        delete d.data();
        return angenommen;
    }

    int modal(QDialog* dialog) override { return dialog ? dialog->exec() : 0; }

    void piep() override { QApplication::beep(); }
};

int g_offen = 0;

// Counts a running modal call, also when it ends by an exception.
struct Offen {
    Offen() { ++g_offen; }
    ~Offen() { --g_offen; }
    Offen(const Offen&) = delete;
    Offen& operator=(const Offen&) = delete;
};

Dialogdienst& Ziel();

// What instanz() hands out: passes every call to the installed seam and counts the modal ones.
class Zaehlender : public Dialogdienst {
public:
    int meldung(QWidget* eltern, const Meldung& m) override
    {
        const Offen o;
        return Ziel().meldung(eltern, m);
    }
    QString dateiOeffnen(QWidget* eltern, const Dateiauswahl& a) override
    {
        const Offen o;
        return Ziel().dateiOeffnen(eltern, a);
    }
    QString dateiSpeichern(QWidget* eltern, const Dateiauswahl& a) override
    {
        const Offen o;
        return Ziel().dateiSpeichern(eltern, a);
    }
    bool drucker(QWidget* eltern, QPrinter& p) override
    {
        const Offen o;
        return Ziel().drucker(eltern, p);
    }
    int modal(QDialog* dialog) override
    {
        const Offen o;
        return Ziel().modal(dialog);
    }
    void piep() override { Ziel().piep(); }
};

Dialogdienst* g_dialoge = nullptr;
Hilfedienst* g_hilfe = nullptr;

}  // namespace

namespace {

Dialogdienst& Ziel()
{
    static EchteDialoge echt;
    return g_dialoge ? *g_dialoge : echt;
}

}  // namespace

Dialogdienst& Dialogdienst::instanz()
{
    static Zaehlender zaehler;
    return zaehler;
}

int Dialogdienst::offen() { return g_offen; }

void Dialogdienst::setzen(Dialogdienst* d) { g_dialoge = d; }

Hilfedienst* Hilfedienst::instanz() { return g_hilfe; }
void Hilfedienst::setzen(Hilfedienst* h) { g_hilfe = h; }

}  // namespace pelagrix
