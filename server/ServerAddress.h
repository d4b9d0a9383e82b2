#pragma once

#include <QList>
#include <QPair>
#include <QString>

class QSqlDatabase;

// A class server's address in libpq's URL form,
// postgresql://user:password@host:port/dbname?sslmode=require&connect_timeout=5, taken apart into
// what a QSqlDatabase needs. A host that is a folder (a Unix socket's) comes as ?host=/path.
class ServerAddress
{
public:
    // The address that url gives; an invalid one, with error() saying why, for anything else.
    static ServerAddress parse(const QString &url);

    bool isValid() const
    {
        return problem.isEmpty();
    }
    // Why the URL is not an address, in Spanish, for the person who wrote it.
    QString error() const
    {
        return problem;
    }

    QString host() const
    {
        return hostName;
    }
    // -1 for libpq's default.
    int port() const
    {
        return portNumber;
    }
    QString user() const
    {
        return userName;
    }
    QString password() const
    {
        return secret;
    }
    QString database() const
    {
        return databaseName;
    }
    // The other parameters, as setConnectOptions takes them: "sslmode='require';connect_timeout='5'",
    // with short time-outs when the URL sets none.
    QString connectOptions() const;

    // The same server and parameters as another user.
    ServerAddress as(const QString &user, const QString &password) const;
    // The URL back, each part percent-encoded.
    QString url() const;

    // Sets the host, port, user, password, database and options of database.
    void applyTo(QSqlDatabase &database) const;

    // How long a connection waits for a server that does not answer, in seconds, and for what was
    // sent to be acknowledged, in milliseconds, when the URL does not say.
    static constexpr int DefaultConnectTimeout = 5;
    static constexpr int DefaultSendTimeoutMs = 10'000;

private:
    QString problem;
    QString hostName;
    int portNumber = -1;
    QString userName;
    QString secret;
    QString databaseName;
    QList<QPair<QString, QString>> parameters;
};
