/*
 * Fills in what a bet notice shows. Body escapes the bet for markup and adds the two teams when
 * the bet lacks either name. AddNoticeIcon gives either an icon name or the picture itself. The
 * name is used only when some hicolor size folder under a generic data location holds the
 * program's PNG. Otherwise the main icon, drawn at 64 pixels, goes into the image-data hint.
 */
#include "app/BetNotice.h"

#include "toolkit/Resources.h"

#include <QDBusArgument>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QStandardPaths>

namespace {

const QString kIconName = QStringLiteral("hoopline");
constexpr int kIconSize = 64;

bool IconInstalled()
{
    for (const QString& data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        const QDir hicolor(data + QStringLiteral("/icons/hicolor"));
        for (const QString& size : hicolor.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            if (QFile::exists(hicolor.filePath(size + QStringLiteral("/apps/") + kIconName + QStringLiteral(".png"))))
                return true;
    }
    return false;
}

// The notification hint's picture: width, height, row stride, alpha, bits per sample, channels, RGBA bytes.
QDBusArgument ImageData(const QImage& picture)
{
    const QImage rgba = picture.convertToFormat(QImage::Format_RGBA8888);
    QDBusArgument image;
    image.beginStructure();
    // The stride is the image's own bytesPerLine, which can exceed width times four, so rows are
    // stepped by it rather than by the width.
    image << rgba.width() << rgba.height() << int(rgba.bytesPerLine()) << true << 8 << 4
          << QByteArray(reinterpret_cast<const char*>(rgba.constBits()), rgba.sizeInBytes());
    image.endStructure();
    return image;
}

}  // namespace

QString TBetNotice::Body() const
{
    const bool namesMatch = bet.contains(home) && bet.contains(away);
    QString body = bet.toHtmlEscaped();
    if (!namesMatch)
        body += QLatin1Char('\n') + (home + QStringLiteral(" – ") + away).toHtmlEscaped();
    return body;
}

void AddNoticeIcon(QString& appIcon, QVariantMap& hints)
{
    if (IconInstalled()) {
        appIcon = kIconName;
        return;
    }
    appIcon.clear();
    hints.insert(QStringLiteral("image-data"),
                 QVariant::fromValue(ImageData(LoadMainIcon().pixmap(kIconSize).toImage())));
}
