/*
 * Creates short-lived certificates by running the openssl tool in the caller's folder. makeCa()
 * has to come first with the same name, because makeServerCertificate() signs with the key and
 * certificate it left there. Both return false on failure and describe it in error, which must not
 * be null.
 */
#include "tests/support/testcerts.h"

#include <QFile>
#include <QProcess>
#include <QStringList>

namespace TestCerts
{

namespace
{

// -nodes leaves the private key unencrypted, so openssl does not stop to ask for a passphrase.
const QStringList newEcKey{"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"};

bool runOpenssl(const QString &dir, const QStringList &args, QString *error)
{
    QProcess p;
    p.setWorkingDirectory(dir);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("openssl"), args);
    // Also covers a program that could not be started. The channels are merged, so readAll()
    // includes what openssl wrote to standard error.
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        *error = QString::fromLocal8Bit(p.readAll()) + p.errorString();
        return false;
    }
    return true;
}

} // namespace

bool makeCa(const QString &dir, const QString &name, QString *error)
{
    return runOpenssl(dir,
                      QStringList{"req", "-x509"} + newEcKey +
                          QStringList{"-keyout", name + ".key", "-out", name + ".pem", "-days", "2",
                                      "-subj", "/CN=" + name},
                      error);
}

bool makeServerCertificate(const QString &dir, const QString &caName, QString *error)
{
    QFile ext(dir + "/server.ext");
    if (!ext.open(QIODevice::WriteOnly)) {
        *error = ext.errorString();
        return false;
    }
    // Clients match an address against subjectAltName, not the common name, so the IP entry is
    // what makes the certificate fit.
    ext.write("basicConstraints=CA:FALSE\nsubjectAltName=IP:127.0.0.1\n"
              "extendedKeyUsage=serverAuth\n");
    ext.close();
    // Signing needs server.csr, so the second command runs only if the first succeeded.
    return runOpenssl(dir,
                      QStringList{"req"} + newEcKey +
                          QStringList{"-keyout", "server.key", "-out", "server.csr", "-subj",
                                      "/CN=127.0.0.1"},
                      error) &&
           runOpenssl(dir,
                      {"x509", "-req", "-in", "server.csr", "-CA", caName + ".pem", "-CAkey",
                       caName + ".key", "-CAcreateserial", "-out", "server.pem", "-days", "2",
                       "-extfile", "server.ext"},
                      error);
}

} // namespace TestCerts
