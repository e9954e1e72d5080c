/*
 * Builds a THttpConnection from the options. Proxies come from the environment, overridden by
 * --proxy when given. The --ca-file text is checked by building a trust context from it. The
 * caller's connection is assigned only after every step succeeds.
 */
#include "app/ConnectionOptions.h"

#include <QFile>

namespace {
// Far more than any bundle of authorities.
constexpr qint64 kMaxCaFile = 4 << 20;
} // namespace

bool ConnectionFromOptions(const TCommandLine& options, THttpConnection* connection, QString* why,
                           const TProxyRules::TLookup& environment)
{
    const auto fail = [why](const QString& message) {
        if (why)
            *why = message;
        return false;
    };
    THttpConnection out;
    out.proxies = TProxyRules::FromEnvironment(environment);
    if (options.proxy)
        out.proxies.SetExplicitProxy(*options.proxy);
    if (!options.caFile.isEmpty()) {
        QFile file(options.caFile);
        if (!file.open(QIODevice::ReadOnly))
            return fail(QStringLiteral("Cannot read --ca-file %1: %2").arg(options.caFile, file.errorString()));
        // Reading one byte past the cap tells a file of exactly 4 MiB, which is accepted, from a
        // larger one, without reading all of it.
        const QByteArray pem = file.read(kMaxCaFile + 1);
        if (pem.size() > kMaxCaFile)
            return fail(QStringLiteral("--ca-file %1 is too large for a certificate file").arg(options.caFile));
        out.trustAnchorsPem = pem.toStdString();
        try {
            // A file holding only whitespace is reported as empty before CheckTrustAnchors sees
            // it.
            if (pem.trimmed().isEmpty())
                throw EHttpError("the file is empty");
            CheckTrustAnchors(out.trustAnchorsPem);
        } catch (const EHttpError& e) {
            return fail(QStringLiteral("--ca-file %1 holds no usable certificate: %2")
                            .arg(options.caFile, QString::fromUtf8(e.what())));
        }
    }
    *connection = std::move(out);
    return true;
}
