#include "ServerAddress.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace
{

// libpq's URLs as a lab's administrator writes them, taken apart.
TEST(ServerAddressTest, UrlsAreTakenApart)
{
    struct Case {
        const char *url;
        const char *host;
        int port;
        const char *user;
        const char *password;
        const char *database;
        const char *options;
    };
    const Case cases[] = {
        {"postgresql://teclora_learner:s3cret@aula.colegio.es/teclora", "aula.colegio.es", -1, "teclora_learner",
            "s3cret", "teclora", "connect_timeout='5';tcp_user_timeout='10000'"},
        {"postgres://ana@10.0.0.5:6543/clase?sslmode=require&connect_timeout=2", "10.0.0.5", 6543, "ana", "", "clase",
            "sslmode='require';connect_timeout='2';tcp_user_timeout='10000'"},
        // Percent-encoded parts, a password with the URL's own signs.
        {"postgresql://prof%C3%A9:a%40b%3Ac%2Fd@servidor/aula%201", "servidor", -1, "profé", "a@b:c/d", "aula 1",
            "connect_timeout='5';tcp_user_timeout='10000'"},
        {"postgresql://[2001:db8::1]:5433/teclora", "2001:db8::1", 5433, "", "", "teclora",
            "connect_timeout='5';tcp_user_timeout='10000'"},
        // A socket's folder, and parameters that name what the URL's parts say.
        {"postgresql:///teclora?host=%2Fvar%2Frun%2Fpostgresql&port=5434&user=x&application_name=Teclora%20aula",
            "/var/run/postgresql", 5434, "x", "", "teclora",
            "application_name='Teclora aula';connect_timeout='5';tcp_user_timeout='10000'"},
        {"POSTGRESQL://h", "h", -1, "", "", "", "connect_timeout='5';tcp_user_timeout='10000'"},
        {"postgresql://h/d?options=it's", "h", -1, "", "", "d",
            "options='it\\'s';connect_timeout='5';tcp_user_timeout='10000'"},
    };
    for (const Case &c : cases) {
        const ServerAddress address = ServerAddress::parse(QString::fromUtf8(c.url));
        SCOPED_TRACE(c.url);
        ASSERT_TRUE(address.isValid()) << address.error().toStdString();
        EXPECT_EQ(address.host(), QString::fromUtf8(c.host));
        EXPECT_EQ(address.port(), c.port);
        EXPECT_EQ(address.user(), QString::fromUtf8(c.user));
        EXPECT_EQ(address.password(), QString::fromUtf8(c.password));
        EXPECT_EQ(address.database(), QString::fromUtf8(c.database));
        EXPECT_EQ(address.connectOptions(), QString::fromUtf8(c.options));
        // Written back and read again, it is the same address.
        const ServerAddress again = ServerAddress::parse(address.url());
        EXPECT_EQ(again.host(), address.host());
        EXPECT_EQ(again.port(), address.port());
        EXPECT_EQ(again.user(), address.user());
        EXPECT_EQ(again.password(), address.password());
        EXPECT_EQ(again.database(), address.database());
        EXPECT_EQ(again.connectOptions(), address.connectOptions());
    }
}

// What is no address gets a message that says what is wrong, never a guess.
TEST(ServerAddressTest, BadUrlsAreRefusedWithAReason)
{
    const std::pair<const char *, const char *> cases[] = {
        {"", "postgresql://"},
        {"mysql://root@localhost/teclora", "postgresql://"},
        {"aula.colegio.es/teclora", "postgresql://"},
        {"postgresql://h:0/d", "puerto"},
        {"postgresql://h:70000/d", "puerto"},
        {"postgresql://h:54a/d", "puerto"},
        {"postgresql://h/d?port=-1", "puerto"},
        {"postgresql://a,b/d", "varios servidores"},
        {"postgresql://[::1/d", "corchete"},
        {"postgresql://[::1]x/d", "IPv6"},
        {"postgresql://us%zzer@h/d", "usuario"},
        {"postgresql://u:%C3@h/d", "usuario"},
        {"postgresql://h%/d", "servidor"},
        {"postgresql://h/d%2", "base de datos"},
        {"postgresql://h/a/b", "base de datos"},
        {"postgresql://h/d?sslmode", "sslmode"},
        {"postgresql://h/d?SSLMODE=require", "SSLMODE"},
        {"postgresql://h/d?options=a;b", "options"},
        {"postgresql://h/d?x=%00", "x=%00"},
    };
    for (const auto &[url, reason] : cases) {
        const ServerAddress address = ServerAddress::parse(QString::fromUtf8(url));
        EXPECT_FALSE(address.isValid()) << url;
        EXPECT_TRUE(address.error().contains(QString::fromUtf8(reason)))
            << url << ": " << address.error().toStdString();
        EXPECT_TRUE(address.host().isEmpty() && address.database().isEmpty()) << url;
    }
}

} // namespace
