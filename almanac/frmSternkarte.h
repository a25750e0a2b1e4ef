#pragma once
// "Sternkarte": the sky above a place and instant as a round chart, zenith in the centre, north up
// and east to the left, with optional grid, constellation figures and names; pointing shows
// altitude and azimuth, a click the data of a star or body. The user may resize the window
// within fixed limits; the chart stays square at the top left and the panel sits beside it.

#include "almanac/Ortzeitfelder.h"
#include "almanac/modSternkarte.h"
#include "core/Formfenster.h"
#include "core/Zeichenbild.h"

#include <QPointF>
#include <QRectF>

#include <array>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPainter;
class QPushButton;
class QToolButton;

namespace pelagrix {

class Hemisphaere;
class Maskenfeld;
class Zahlenfeld;

// Window limits in pixels, as the user drags the frame.
inline constexpr int STERNKARTE_MIN_BREITE = 687;
inline constexpr int STERNKARTE_MIN_HOEHE = 465;
inline constexpr int STERNKARTE_MAX_BREITE = 960;
inline constexpr int STERNKARTE_MAX_HOEHE = 650;
inline constexpr int STERNKARTE_BREITE_TWIPS = 10300;
inline constexpr int STERNKARTE_HOEHE_TWIPS = 7000;

// The picture box "PicStern": paints the chart's elements scaled to its square, carries the
// read-out "Label7" in its top left corner and the crosshair arms on top.
class Sternkartenbild : public Zeichenbild {
    Q_OBJECT
public:
    explicit Sternkartenbild(QWidget* eltern = nullptr);

    void setzen(std::vector<Kartenelement> elemente);
    void anhaengen(const std::vector<Kartenelement>& elemente);
    const std::vector<Kartenelement>& elemente() const { return m_elemente; }

    // Crosshair arms in chart coordinates; hidden until shown.
    void fadenkreuzSetzen(const std::array<Kartenlinie, 3>& arme);
    void fadenkreuzZeigen(bool sichtbar);
    bool fadenkreuzSichtbar() const { return m_fadenkreuz; }
    const std::array<Kartenlinie, 3>& fadenkreuz() const { return m_arme; }

    QLabel* Label7() const { return m_label7; }

    // The one painting path for screen, print and export: the chart fills the square `ziel`.
    void render(QPainter& maler, const QRectF& ziel) const override;

    // Between widget pixels and chart units (-91 .. +91, y up).
    QPointF nachKarte(const QPointF& pixel) const;
    QPointF nachPixel(double x, double y) const;

signals:
    void mausBewegt(double x, double y);
    void mausVerlassen();
    void geklickt(double x, double y);

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void leaveEvent(QEvent* ereignis) override;

private:
    std::vector<Kartenelement> m_elemente;
    // Where the texts went at the chart side m_felderSeite; placing them anew at every mouse
    // movement would slow the crosshair down.
    mutable std::vector<Beschriftungsfeld> m_felder;
    mutable double m_felderSeite = -1;
    std::array<Kartenlinie, 3> m_arme{};
    bool m_fadenkreuz = false;
    QLabel* m_label7;
};

class frmSternkarte : public Formfenster {
    Q_OBJECT
public:
    explicit frmSternkarte(Hauptfensterdienste& dienste, QWidget* eltern = nullptr);

    // "Anzeige": reads the boxes, computes and draws the whole chart.
    void Command1_Click();

    Sternkartenbild* PicStern() const { return m_bild; }
    QWidget* Frame1() const { return m_panel; }
    // 0 date, 1 time, 2 latitude, 3 longitude.
    Maskenfeld* mskEingabe(int i) const { return m_msk[std::size_t(i)]; }
    Zahlenfeld* txtUTC() const { return m_utc; }
    Hemisphaere* txtVzPhi() const { return m_vzPhi; }
    Hemisphaere* txtVzLambda() const { return m_vzLambda; }
    QComboBox* cboWegpunkt() const { return m_wegpunkt; }
    QCheckBox* ChkHorizont() const { return m_horizont; }
    QCheckBox* chkFadenK() const { return m_fadenK; }
    QCheckBox* chkSternB() const { return m_sternB; }
    QCheckBox* chkSternB_N() const { return m_sternBN; }
    QCheckBox* chkNavi() const { return m_navi; }
    QLabel* lblInfo(int i) const { return m_info[std::size_t(i)]; }
    QLabel* Label8() const { return m_label8; }
    QPushButton* knopfAnzeige() const { return m_anzeige; }
    QPushButton* knopfSchliessen() const { return m_schliessen; }

    // Rings round these objects (catalogue indices) on the chart shown, kept through its redraws
    // until "Anzeige" is pressed: the bodies chosen by the sight planning.
    void Gestirne_einkreisen(const std::vector<int>& indizes);
    const std::vector<int>& eingekreist() const { return m_eingekreist; }

    // The display last computed; nullptr before the first.
    const Sternkarte* karte() const { return m_karte.get(); }

    void render(QPainter& maler, const QRectF& ziel) const;

protected:
    void laden() override;
    bool groesseVeraenderbar() const override { return true; }
    void standardPlatzierung(QMdiSubWindow* rahmen) override;
    QRect korrigiertePlatzierung(const QRect& wiederhergestellt, const QRect& client) const override;
    void fokusSetzen() override;
    void aktiviert() override;
    void deaktiviert() override;
    void resizeEvent(QResizeEvent* ereignis) override;
    QSize sizeHint() const override;

private:
    void panelAufbauen();
    void anordnen();
    void anzeigen();
    Kartenebenen ebenen() const;
    void neuZeichnen();
    void ebeneUmgeschaltet(QCheckBox* schalter, std::vector<Kartenelement> (*ebene)(const Sternkatalog&));
    void mausBewegt(double x, double y);
    void mausVerlassen();
    void geklickt(double x, double y);
    void statusSetzen(const QString& text);

    Sternkartenbild* m_bild;
    QWidget* m_panel;
    std::array<Maskenfeld*, 4> m_msk{};
    Zahlenfeld* m_utc;
    Hemisphaere* m_vzPhi;
    Hemisphaere* m_vzLambda;
    Ortzeitfelder m_ort;  // the same boxes as the members beside it, for the shared reader
    QComboBox* m_wegpunkt;
    QCheckBox* m_horizont;
    QCheckBox* m_fadenK;
    QCheckBox* m_sternB;
    QCheckBox* m_sternBN;
    QCheckBox* m_navi;
    std::array<QLabel*, 6> m_info{};
    QLabel* m_label8;
    QPushButton* m_anzeige;
    QPushButton* m_schliessen;
    QToolButton* m_hilfe;

    std::unique_ptr<Sternkarte> m_karte;
    std::vector<int> m_eingekreist;
    bool m_laden = true;
    bool m_aktiv = false;
    QString m_letzterStatus;
};

}  // namespace pelagrix
