/*
 * Builds the info window: a framed panel with a painted compass-rose logo, product name, platform
 * and version, mail and homepage links, and an OK button that is visible only in the dialog form.
 * The same class serves as the splash screen. Als_Splash_zeigen shows a frameless copy that
 * refuses Escape and closing until its timer has run the follow-up work and set m_splashFertig.
 * Info_zeigen shows the dialog form through Dialogdienst::instanz().modal. Clicks on the link
 * labels reach the window through its event filter and are passed to Dokument_oeffnen.
 */
#include "shell/frmInfo.h"

#include "core/Dialogdienst.h"
#include "core/modFehlerbehandlung.h"
#include "shell/Produktinfo.h"
#include "shell/modShell.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QtMath>

namespace pelagrix {

namespace {

// 5505 x 3780 twips at 15 twips per pixel; the logo 1425 twips square.
constexpr int Breite = 367;
constexpr int Hoehe = 252;
constexpr int Logokante = 95;

QFont Schrift(qreal punkte, bool fett, bool kursiv = false)
{
    // The system's sans serif stands in for Verdana, which Linux desktops do not have.
    QFont f = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    f.setPointSizeF(punkte);
    f.setBold(fett);
    f.setItalic(kursiv);
    return f;
}

// The label is created with eltern as its parent, so Qt deletes it with that parent.
QLabel* Zentriert(const QString& text, const QFont& f, const char* name, QWidget* eltern)
{
    auto* l = new QLabel(text, eltern);
    l->setObjectName(QLatin1String(name));
    l->setFont(f);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

// Styles a label as a link: italic and underlined at 8.25 pt, pure blue, with a hand cursor. The
// label does nothing on its own; its clicks arrive through frmInfo::eventFilter.
QLabel* Verweis(const QString& text, const char* name, QWidget* eltern)
{
    auto* l = new QLabel(text, eltern);
    l->setObjectName(QLatin1String(name));
    QFont f = Schrift(8.25, false, true);
    f.setUnderline(true);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor(0, 0, 255));
    l->setPalette(p);
    l->setCursor(Qt::PointingHandCursor);
    l->setToolTip(QStringLiteral("Hier klicken"));
    return l;
}

}  // namespace

// mitOk chooses the form: a dialog with only a title bar, or a frameless splash. m_splash keeps
// that choice for reject and closeEvent.
frmInfo::frmInfo(bool mitOk, QWidget* eltern)
    : QDialog(eltern, mitOk ? Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                            : Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmInfo"));
    m_splash = !mitOk;
    setWindowTitle(QStringLiteral("Info"));
    aufbauen(mitOk);
    // The size is fixed after the layout is built, so the whole layout is fitted into 367 x 252.
    // zentrieren uses the same constants instead of the window's current size.
    setFixedSize(Breite, Hoehe);
    zentrieren();
}

void frmInfo::aufbauen(bool mitOk)
{
    auto* rahmen = new QFrame(this);
    rahmen->setObjectName(QStringLiteral("Frame1"));
    rahmen->setFrameShape(QFrame::StyledPanel);
    rahmen->setFrameShadow(QFrame::Sunken);

    auto* logo = new QLabel(rahmen);
    logo->setObjectName(QStringLiteral("imgLogo"));
    logo->setFixedSize(Logokante, Logokante);
    // The logo is painted at the widget's device pixel ratio so that it stays sharp on
    // high-density screens.
    logo->setPixmap(Logo(Logokante, devicePixelRatioF()));

    auto* name = Zentriert(produkt::Titel, Schrift(21.75, true), "lblProductName", rahmen);
    auto* plattform = Zentriert(produkt::Plattformtext(), Schrift(15.75, true), "lblPlatform", rahmen);
    auto* version = Zentriert(produkt::Versionstext(), Schrift(12, true), "lblVersion", rahmen);

    auto* kopf = new QGridLayout;
    // The logo spans the three text rows; column 1 stretches so that the text is centred in the
    // width left over.
    kopf->addWidget(logo, 0, 0, 3, 1, Qt::AlignTop | Qt::AlignLeft);
    kopf->addWidget(name, 0, 1);
    kopf->addWidget(plattform, 1, 1);
    kopf->addWidget(version, 2, 1);
    kopf->setColumnStretch(1, 1);

    auto* mailText = new QLabel(QStringLiteral("eMail:"), rahmen);
    mailText->setObjectName(QStringLiteral("Label1"));
    mailText->setFont(Schrift(8.25, false));
    auto* siteText = new QLabel(QStringLiteral("Homepage:"), rahmen);
    siteText->setObjectName(QStringLiteral("Label3"));
    siteText->setFont(Schrift(8.25, false));
    m_mail = Verweis(produkt::Mailadresse, "lblMail", rahmen);
    m_site = Verweis(produkt::Website, "lblSite", rahmen);
    m_mail->installEventFilter(this);
    m_site->installEventFilter(this);

    auto* verweise = new QGridLayout;
    verweise->setHorizontalSpacing(8);
    verweise->setVerticalSpacing(2);
    verweise->addWidget(mailText, 0, 0);
    verweise->addWidget(m_mail, 0, 1, Qt::AlignLeft);
    verweise->addWidget(siteText, 1, 0);
    verweise->addWidget(m_site, 1, 1, Qt::AlignLeft);
    verweise->setColumnStretch(1, 1);

    auto* warnung = Zentriert(QString(), Schrift(6.75, false, true), "lblWarning", rahmen);

    auto* innen = new QVBoxLayout(rahmen);
    innen->setContentsMargins(8, 8, 8, 6);
    innen->addLayout(kopf);
    // The stretch pushes the links and the warning line to the bottom of the frame.
    innen->addStretch(1);
    innen->addLayout(verweise);
    innen->addWidget(warnung);

    m_ok = new QPushButton(QStringLiteral("&OK"), this);
    m_ok->setObjectName(QStringLiteral("Command1"));
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    // The button exists in both forms, so m_ok is never null; setDefault lets Enter accept the
    // dialog form.
    m_ok->setVisible(mitOk);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(m_ok);

    auto* aussen = new QVBoxLayout(this);
    aussen->setContentsMargins(6, 6, 6, 6);
    aussen->addWidget(rahmen, 1);
    aussen->addLayout(knoepfe);
}

void frmInfo::zentrieren()
{
    // Uses the parent's screen, otherwise the primary one; with no screen at all the window is not
    // moved. Example: an available area from (0,0) of 1920 x 1040 has its centre at (959,519), so
    // the window goes to (776,393).
    QScreen* bildschirm = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (!bildschirm) return;
    const QRect flaeche = bildschirm->availableGeometry();
    move(flaeche.center() - QPoint(Breite / 2, Hoehe / 2));
}

bool frmInfo::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if ((objekt == m_mail || objekt == m_site) && ereignis->type() == QEvent::MouseButtonRelease) {
        auto* maus = static_cast<QMouseEvent*>(ereignis);
        auto* label = static_cast<QLabel*>(objekt);
        // Only a left-button release inside the label opens the link, so pressing and then moving
        // off the label cancels it. Returning true consumes the event.
        if (maus->button() == Qt::LeftButton && label->rect().contains(maus->position().toPoint())) {
            if (objekt == m_mail)
                Dokument_oeffnen(QStringLiteral("mailto:") + produkt::Mailadresse);
            else
                Dokument_oeffnen(produkt::Website);
            return true;
        }
    }
    return QDialog::eventFilter(objekt, ereignis);
}

void frmInfo::reject()
{
    // Until the splash timer has fired, Escape does nothing; closeEvent refuses a close request in
    // the same way.
    if (m_splash && !m_splashFertig) return;
    QDialog::reject();
}

void frmInfo::closeEvent(QCloseEvent* ereignis)
{
    if (m_splash && !m_splashFertig) {
        ereignis->ignore();
        return;
    }
    QDialog::closeEvent(ereignis);
}

void frmInfo::Als_Splash_zeigen(std::function<void()> danach)
{
    auto* splash = new frmInfo(false);
    // The splash deletes itself when it closes; the QPointer turns null if that happens before the
    // timer fires.
    splash->setAttribute(Qt::WA_DeleteOnClose);
    splash->show();
    // Not tied to the splash: should the window be gone early, the main window must still come.
    QPointer<frmInfo> fenster(splash);
    // danach runs first, guarded by Fehlerfalle under the name " Form_Load". Only after it returns
    // is m_splashFertig set and the splash closed, so the splash stays up while danach works.
    QTimer::singleShot(Splashdauer, [fenster, danach = std::move(danach)] {
        if (danach) Fehlerfalle(QStringLiteral(" Form_Load"), danach);
        if (fenster) {
            fenster->m_splashFertig = true;
            fenster->close();
        }
    });
}

void frmInfo::Info_zeigen(QWidget* eltern)
{
    // The dialog lives on this function's stack and is destroyed when Info_zeigen returns.
    frmInfo info(true, eltern);
    Dialogdienst::instanz().modal(&info);
}

bool frmInfo::IsFormLoaded(const QWidget* w)
{
    if (!w) return false;
    // The pointer is only looked up among the application's live widgets and never dereferenced,
    // so a stale pointer gives false. The cost grows with the number of widgets.
    return QApplication::allWidgets().contains(const_cast<QWidget*>(w));
}

QPixmap frmInfo::Logo(int kantenlaenge, qreal pixelverhaeltnis)
{
    // A ratio of zero or less falls back to 1. The backing pixmap is the edge times the ratio in
    // device pixels, e.g. 95 at 1.5 gives 143 x 143, while drawing stays in logical units.
    const qreal dpr = pixelverhaeltnis > 0 ? pixelverhaeltnis : 1.0;
    QPixmap bild(qRound(kantenlaenge * dpr), qRound(kantenlaenge * dpr));
    bild.setDevicePixelRatio(dpr);
    bild.fill(Qt::transparent);

    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal r = kantenlaenge / 2.0;
    // With the origin at the centre, every size below is a fraction of the radius r, so the logo
    // scales with kantenlaenge.
    p.translate(r, r);

    const QColor marine(16, 42, 96);
    const QColor messing(196, 152, 52);
    const QColor hell(232, 238, 246);

    // Dial with a brass ring and degree ticks.
    QRadialGradient verlauf(QPointF(0, 0), r);
    verlauf.setColorAt(0.0, Qt::white);
    verlauf.setColorAt(1.0, hell);
    p.setPen(QPen(messing, r * 0.08));
    p.setBrush(verlauf);
    p.drawEllipse(QPointF(0, 0), r * 0.92, r * 0.92);
    p.setPen(QPen(marine, qMax(1.0, r * 0.02)));
    // There are 36 ticks, one every 10 degrees, with angles measured clockwise from up (x = sin, y
    // = -cos). The four at multiples of 90 start at 0.70 r instead of 0.78 r, so they are longer.
    for (int grad = 0; grad < 360; grad += 10) {
        const qreal w = qDegreesToRadians(qreal(grad));
        const qreal innen = grad % 90 == 0 ? r * 0.70 : r * 0.78;
        p.drawLine(QPointF(innen * qSin(w), -innen * qCos(w)), QPointF(r * 0.86 * qSin(w), -r * 0.86 * qCos(w)));
    }

    // Points of the rose: each a two-tone rhombus half, so that the rose looks lit from one side.
    auto spitze = [&](qreal grad, qreal laenge, qreal breite, const QColor& dunkel, const QColor& licht) {
        // Each point is drawn pointing up after rotating by grad; save and restore keep the
        // rotations from adding up.
        p.save();
        p.rotate(grad);
        QPainterPath links, rechts;
        links.moveTo(0, 0);
        links.lineTo(0, -laenge);
        links.lineTo(-breite, -breite);
        links.closeSubpath();
        rechts.moveTo(0, 0);
        rechts.lineTo(0, -laenge);
        rechts.lineTo(breite, -breite);
        rechts.closeSubpath();
        p.setPen(QPen(marine, qMax(0.6, r * 0.012)));
        p.setBrush(dunkel);
        p.drawPath(links);
        p.setBrush(licht);
        p.drawPath(rechts);
        p.restore();
    };
    // The four short brass diagonals are drawn first, so the long blue cardinal points cover them
    // where they overlap.
    for (int grad = 45; grad < 360; grad += 90) spitze(grad, r * 0.55, r * 0.11, messing.darker(130), messing.lighter(130));
    for (int grad = 0; grad < 360; grad += 90) spitze(grad, r * 0.80, r * 0.16, marine, QColor(70, 110, 180));

    p.setPen(Qt::NoPen);
    p.setBrush(messing);
    p.drawEllipse(QPointF(0, 0), r * 0.07, r * 0.07);

    // North mark above the north point.
    // North mark, set into the brass ring above the north point.
    QFont f = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    f.setBold(true);
    // The pixel size is at least 6 so the letter stays legible on a small logo; the brass disc
    // drawn next hides the ring's edge behind it.
    f.setPixelSize(qMax(6, int(r * 0.17)));
    p.setFont(f);
    p.setPen(Qt::NoPen);
    p.setBrush(messing);
    p.drawEllipse(QPointF(0, -r * 0.92), r * 0.12, r * 0.12);
    p.setPen(marine);
    p.drawText(QRectF(-r * 0.15, -r * 1.07, r * 0.3, r * 0.3), Qt::AlignCenter, QStringLiteral("N"));
    p.end();
    return bild;
}

}  // namespace pelagrix
