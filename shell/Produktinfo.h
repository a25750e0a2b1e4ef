#pragma once
// The product's identity as the info window, the help pages and the "?" menu show it. The web
// address and the author's mail address live here and nowhere else.

#include <QString>
#include <QSysInfo>

#ifndef PELAGRIX_VERSION
#error "PELAGRIX_VERSION must come from the build (the shell library defines it)"
#endif

namespace pelagrix::produkt {

inline const QString Titel = QStringLiteral("Pelagrix");
inline const QString Website = QStringLiteral("https://www.pelagrix.de");
inline const QString Mailadresse = QStringLiteral("autor@pelagrix.de");

// "1.20.124": major, minor and revision of this release.
inline QString Version() { return QStringLiteral(PELAGRIX_VERSION); }
inline QString Versionstext() { return QStringLiteral("Version ") + Version(); }

// The name of the operating system family from Qt's kernel and product type ("linux", "winnt",
// "darwin"/"macos", ...). Unknown systems show their kernel name with a capital letter.
inline QString Plattformname(const QString& kernel, const QString& produkt)
{
    const QString k = kernel.toLower();
    const QString p = produkt.toLower();
    if (k == QLatin1String("winnt") || p == QLatin1String("windows")) return QStringLiteral("Windows");
    if (p == QLatin1String("macos") || p == QLatin1String("osx")) return QStringLiteral("macOS");
    if (k == QLatin1String("darwin")) return QStringLiteral("macOS");
    if (k == QLatin1String("linux")) return p == QLatin1String("android") ? QStringLiteral("Android") : QStringLiteral("Linux");
    if (k == QLatin1String("freebsd")) return QStringLiteral("FreeBSD");
    if (k == QLatin1String("netbsd")) return QStringLiteral("NetBSD");
    if (k == QLatin1String("openbsd")) return QStringLiteral("OpenBSD");
    if (k.isEmpty()) return QStringLiteral("Ihr System");
    return k.left(1).toUpper() + k.mid(1);
}

// "für Linux" on the system the program runs on.
inline QString Plattformtext()
{
    return QStringLiteral("für ") + Plattformname(QSysInfo::kernelType(), QSysInfo::productType());
}

}  // namespace pelagrix::produkt
