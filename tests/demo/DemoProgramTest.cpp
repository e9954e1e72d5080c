// The stand-alone demo service over TLS, as a user starts it for hoopline --ca-file.
#include "app/HttpClient1.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Starts the service with `arguments` and returns the "host:port" its banner names ("" when none).
std::string StartService(QProcess& service, const QStringList& arguments)
{
    service.start(QStringLiteral(HOOPLINE_DEMO_PROGRAM), arguments);
    if (!service.waitForStarted())
        return {};
    // Output is gathered until a newline arrives or 20 s pass with nothing new, so a banner split
    // across several reads is still read whole.
    QString banner;
    while (!banner.contains('\n') && service.waitForReadyRead(20000))
        banner += QString::fromLocal8Bit(service.readAllStandardOutput());
    const QRegularExpressionMatch host = QRegularExpression("on https?://([^/]+)/").match(banner);
    return host.hasMatch() ? host.captured(1).toStdString() : std::string();
}

TEST(DemoProgram, ServesHttpsWithTheCertificateItWrites)
{
    QTemporaryDir dir;
    const QString caFile = dir.filePath("demo-ca.pem");
    QProcess service;
    // Port 0 lets the system choose a free port, which is why the banner is parsed to learn it.
    const std::string host = StartService(service, {"--tls", "--port", "0", "--ca-out", caFile});
    // rfind starting at position 0 is used here as a starts-with check.
    ASSERT_EQ(host.rfind("127.0.0.1:", 0), 0u) << host;

    QFile file(caFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray pem = file.readAll();
    EXPECT_TRUE(pem.startsWith("-----BEGIN CERTIFICATE-----"));
    EXPECT_FALSE(pem.contains("PRIVATE KEY")); // the key never leaves the process

    THttpClient client;
    THttpConnection connection;
    // The client trusts the PEM that the service wrote, so the request checks that the service
    // presents that same certificate.
    connection.trustAnchorsPem = pem.toStdString();
    client.SetConnection(connection);
    std::string body;
    client.GetText("https://" + host + "/refresh/hoopline4.2.3.txt", body);
    EXPECT_EQ(body, "4.2.3");

    // The service is stopped and waited for, so it does not outlive the test.
    service.terminate();
    EXPECT_TRUE(service.waitForFinished(10000));
}

TEST(DemoProgram, ListensOnIpv6LoopbackWhenAsked)
{
    QProcess service;
    const std::string host = StartService(service, {"--ipv6", "--port", "0"});
    // The IPv6 loopback appears in brackets so the port can follow it.
    ASSERT_EQ(host.rfind("[::1]:", 0), 0u) << host;
    THttpClient client;
    std::string body;
    client.GetText("http://" + host + "/refresh/hoopline4.2.3.txt", body);
    EXPECT_EQ(body, "4.2.3");
    service.terminate();
    EXPECT_TRUE(service.waitForFinished(10000));
}

} // namespace
