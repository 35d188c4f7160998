#pragma once

#include <QString>

// Certificates for TLS peers on 127.0.0.1, made with openssl in a test's own folder.
namespace TestCerts
{

// A self-signed CA in dir as name.pem and name.key (EC P-256, valid two days).
bool makeCa(const QString &dir, const QString &name, QString *error);
// server.pem and server.key in dir: a certificate for IP 127.0.0.1 signed by the CA caName
// made there by makeCa.
bool makeServerCertificate(const QString &dir, const QString &caName, QString *error);

} // namespace TestCerts
