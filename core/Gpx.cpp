/*
 * Writes and reads GPX points through Qt's XML stream classes. On writing, Dokument opens a <gpx>
 * root in the 1.1 namespace around each body, names are cleaned by Xml_text and coordinates go
 * through Koordinatentext. On reading, Leser walks the stream and keeps a path of open GPX
 * elements, so it takes only <wpt> directly under the root and <rtept> inside <rte>, while each
 * <trkpt> is counted and skipped. A refused point or damaged XML discards every point read so far.
 */
#include "core/Gpx.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cmath>
#include <functional>

namespace pelagrix {

namespace {

const QString GPX_10 = QStringLiteral("http://www.topografix.com/GPX/1/0");
const QString GPX_11 = QString::fromLatin1(GPX_NAMENSRAUM);
const QString XSI = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");

// 8 decimals are a millimetre: whatever the program computed survives, and a value that shows
// as zero is written without a sign.
QString Koordinatentext(double grad)
{
    // Rounds to 8 decimals, so 12.3456789012 becomes 12.34567890. A tiny negative such as -1e-9
    // rounds to -0.0, which equals 0.0 and is replaced by +0.0.
    double r = std::round(grad * 1e8) / 1e8;
    if (r == 0.0) r = 0.0;
    return QString::number(r, 'f', 8);
}

// XML 1.0 cannot carry control characters (they stay out of a name anyway) nor a lone half of a
// surrogate pair.
QString Xml_text(const QString& text)
{
    QString aus;
    aus.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A high surrogate followed by a low one is copied as a pair. A lone half, a code below
        // 0x20 (tab and line breaks included) or U+FFFE/U+FFFF becomes a space.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            aus += c;
            aus += text[++i];
        } else if (c.isSurrogate() || c.unicode() < 0x20 || c.unicode() == 0xFFFE || c.unicode() == 0xFFFF) {
            aus += QLatin1Char(' ');
        } else {
            aus += c;
        }
    }
    // simplified() collapses runs of whitespace and trims, so a tab, "Nord", a line break, a space
    // and "Kap" become "Nord Kap".
    return aus.simplified();
}

void Punkt_schreiben(QXmlStreamWriter& w, const QString& element, const GpxPunkt& p)
{
    w.writeStartElement(element);
    w.writeAttribute(QStringLiteral("lat"), Koordinatentext(p.breite));
    w.writeAttribute(QStringLiteral("lon"), Koordinatentext(p.laenge));
    const QString name = Xml_text(p.name);
    if (!name.isEmpty()) w.writeTextElement(QStringLiteral("name"), name);
    w.writeEndElement();
}

QByteArray Dokument(const std::function<void(QXmlStreamWriter&)>& inhalt)
{
    QByteArray bytes;
    QXmlStreamWriter w(&bytes);
    w.setAutoFormatting(true);
    w.setAutoFormattingIndent(2);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("gpx"));
    // The default namespace on the root puts every child element written by inhalt into GPX 1.1.
    w.writeDefaultNamespace(GPX_11);
    w.writeNamespace(XSI, QStringLiteral("xsi"));
    w.writeAttribute(QStringLiteral("version"), QStringLiteral("1.1"));
    w.writeAttribute(QStringLiteral("creator"), QStringLiteral("Pelagrix"));
    w.writeAttribute(XSI, QStringLiteral("schemaLocation"),
                     GPX_11 + QStringLiteral(" http://www.topografix.com/GPX/1/1/gpx.xsd"));
    inhalt(w);
    w.writeEndElement();
    w.writeEndDocument();
    return bytes;
}

// ---------------------------------------------------------------- reading

class Leser {
public:
    explicit Leser(const QByteArray& bytes) : m_xml(bytes) {}

    GpxLesung lesen()
    {
        GpxLesung l;
        while (!m_xml.atEnd() && !m_xml.isStartElement()) m_xml.readNext();
        if (!m_xml.isStartElement()) {
            // Input without any element, such as empty bytes, ends with a premature-end error and
            // is called no GPX; any other XML error is reported with its line.
            l.fehler = m_xml.hasError() && m_xml.error() != QXmlStreamReader::PrematureEndOfDocumentError
                           ? Xml_fehler()
                           : QStringLiteral("Die Datei ist keine GPX-Datei.");
            return l;
        }
        m_ns = m_xml.namespaceUri().toString();
        // The root must be <gpx> in the 1.0, 1.1 or no namespace; m_ns then decides which elements
        // count as the file's own.
        if (m_xml.name() != QLatin1String("gpx") || (m_ns != GPX_10 && m_ns != GPX_11 && !m_ns.isEmpty())) {
            l.fehler = QStringLiteral("Die Datei ist keine GPX-Datei.");
            return l;
        }
        // The names of the open elements below <gpx> that belong to GPX.
        QStringList pfad;
        while (!m_xml.atEnd()) {
            m_xml.readNext();
            if (m_xml.isEndElement()) {
                if (!pfad.isEmpty()) pfad.removeLast();
                continue;
            }
            if (!m_xml.isStartElement()) continue;
            // An element of another namespace gets an empty name, so it is pushed as an empty path
            // entry. A <wpt> nested inside it then has no "gpx" parent and is passed over.
            const QString name = eigen() ? m_xml.name().toString() : QString();
            const QString eltern = pfad.isEmpty() ? QStringLiteral("gpx") : pfad.last();
            // wpt, rtept and trkpt are never pushed: punkt and skipCurrentElement leave the reader
            // on their end element, and the next readNext steps past it, so the path stays
            // balanced.
            if ((name == QLatin1String("wpt") && eltern == QLatin1String("gpx"))
                || (name == QLatin1String("rtept") && eltern == QLatin1String("rte"))) {
                GpxPunkt p;
                if (!punkt(p, l.fehler)) return Verworfen(l);
                l.punkte.append(p);
                ++(name == QLatin1String("wpt") ? l.wegpunkte : l.routenpunkte);
            } else if (name == QLatin1String("trkpt") && eltern == QLatin1String("trkseg")) {
                ++l.trackpunkte;
                m_xml.skipCurrentElement();
            } else {
                pfad.append(name);
            }
        }
        // A stream error also stops the loop at atEnd, and then every point is discarded.
        if (m_xml.hasError()) {
            l.fehler = Xml_fehler();
            return Verworfen(l);
        }
        return l;
    }

private:
    // An element of the file's GPX namespace (extensions of other programs are skipped over).
    bool eigen() const { return m_xml.namespaceUri() == m_ns; }

    // fehler is kept, so the message survives while the points and counts are zeroed.
    static GpxLesung Verworfen(GpxLesung& l)
    {
        l.punkte.clear();
        l.wegpunkte = l.routenpunkte = l.trackpunkte = 0;
        return l;
    }

    QString Xml_fehler() const
    {
        return QStringLiteral("Die Datei ist keine lesbare GPX-Datei: das XML ist in Zeile %1 fehlerhaft.")
            .arg(m_xml.lineNumber());
    }

    // The reader stands on <wpt> or <rtept>; afterwards on its end.
    bool punkt(GpxPunkt& p, QString& fehler)
    {
        // The line of the start tag is taken before the point's children move the reader.
        const qint64 zeile = m_xml.lineNumber();
        const QXmlStreamAttributes a = m_xml.attributes();
        if (!koordinate(a, QStringLiteral("lat"), QStringLiteral("Breite"), 90.0, zeile, p.breite, fehler)
            || !koordinate(a, QStringLiteral("lon"), QStringLiteral("Länge"), 180.0, zeile, p.laenge, fehler))
            return false;
        // Only the first own <name> is taken; later names and every other child, extensions
        // included, are skipped.
        while (m_xml.readNextStartElement()) {
            if (eigen() && m_xml.name() == QLatin1String("name") && p.name.isEmpty())
                p.name = m_xml.readElementText(QXmlStreamReader::SkipChildElements).simplified();
            else
                m_xml.skipCurrentElement();
        }
        // A name of control characters only is no name.
        p.name = Xml_text(p.name);
        return !m_xml.hasError();
    }

    static bool koordinate(const QXmlStreamAttributes& a, const QString& attribut, const QString& was, double grenze,
                           qint64 zeile, double& wert, QString& fehler)
    {
        const QString text = a.value(attribut).toString().trimmed();
        bool ok = false;
        const double v = text.toDouble(&ok);
        // Presence is checked before the parse result, so a missing or blank attribute gives the
        // missing message and not the not-a-number one.
        if (!a.hasAttribute(attribut) || text.isEmpty()) {
            fehler = QStringLiteral("Zeile %1: Dem Punkt fehlt die %2 (%3).").arg(zeile).arg(was, attribut);
            return false;
        }
        if (!ok || !std::isfinite(v)) {
            // The offending text is cut to 40 characters in the message.
            fehler = QStringLiteral("Zeile %1: „%2“ ist keine %3.").arg(zeile).arg(text.left(40), was);
            return false;
        }
        // The limit is inclusive: lat="90" passes, while lat="91" gives "Zeile n: Die Breite 91
        // liegt außerhalb von ±90°."
        if (std::fabs(v) > grenze) {
            fehler = QStringLiteral("Zeile %1: Die %2 %3 liegt außerhalb von ±%4°.")
                         .arg(zeile)
                         .arg(was, text.left(40))
                         .arg(grenze, 0, 'f', 0);
            return false;
        }
        // -0.0 equals 0.0, so a negative zero is stored as +0.0.
        wert = v == 0.0 ? 0.0 : v;
        return true;
    }

    QXmlStreamReader m_xml;
    QString m_ns;
};

}  // namespace

QByteArray Gpx_route(const QString& routenname, const QList<GpxPunkt>& punkte)
{
    return Dokument([&](QXmlStreamWriter& w) {
        w.writeStartElement(QStringLiteral("rte"));
        // A route name that cleans to empty gets no <name> element.
        const QString name = Xml_text(routenname);
        if (!name.isEmpty()) w.writeTextElement(QStringLiteral("name"), name);
        for (const GpxPunkt& p : punkte) Punkt_schreiben(w, QStringLiteral("rtept"), p);
        w.writeEndElement();
    });
}

QByteArray Gpx_wegpunkte(const QList<GpxPunkt>& punkte)
{
    return Dokument([&](QXmlStreamWriter& w) {
        for (const GpxPunkt& p : punkte) Punkt_schreiben(w, QStringLiteral("wpt"), p);
    });
}

GpxLesung Gpx_lesen(const QByteArray& bytes)
{
    return Leser(bytes).lesen();
}

}  // namespace pelagrix
