// libsecret's simple password calls, on a schema of the program's own. GLib's headers come before
// Qt's: Qt's "signals" keyword would spoil them.
#include <libsecret/secret.h>

#include "app/BrokerKeyringUn.h"

#include <QByteArray>
#include <QHash>

namespace {

const SecretSchema* Schema()
{
    // Static, since callers get its address. The entry with a null name ends the list of
    // attributes.
    static const SecretSchema schema = {"org.ludrim.Broker",
                                        SECRET_SCHEMA_NONE,
                                        {{"host", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                         {"port", SECRET_SCHEMA_ATTRIBUTE_INTEGER},
                                         {"user", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                         {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
                                        0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    return &schema;
}

QString Name(const TLudrimBrokerKey& Key) { return Key.User + QLatin1Char('@') + Key.Host + QLatin1Char(':') + QString::number(Key.Port); }

// Passwords the keyring could not take: this run only.
QHash<QString, QString>& ThisRun()
{
    static QHash<QString, QString> kept;
    return kept;
}

// Takes over the error: the message is copied out before the error is freed, and null gives an
// empty text.
QString TakeError(GError* Error)
{
    const QString text = Error ? QString::fromUtf8(Error->message) : QString();
    if (Error)
        g_error_free(Error);
    return text;
}

} // namespace

std::optional<QString> LudrimBrokerPassword(const TLudrimBrokerKey& Key)
{
    // A password kept for this run comes first: it is there because the keyring refused it, so the
    // keyring may still hold an older one for the same key.
    if (const auto kept = ThisRun().constFind(Name(Key)); kept != ThisRun().constEnd())
        return *kept;
    GError* error = nullptr;
    // Attribute names and values follow in pairs up to the closing nullptr, with names and types
    // as in Schema. The toUtf8 temporaries last until the call returns, which is long enough
    // because it is synchronous.
    gchar* found = secret_password_lookup_sync(Schema(), nullptr, &error, "host", Key.Host.toUtf8().constData(), "port",
                                               Key.Port, "user", Key.User.toUtf8().constData(), nullptr);
    // The text is dropped, but the error still has to be freed; a failed lookup looks to the
    // caller like no password.
    TakeError(error);
    if (!found)
        return std::nullopt;
    const QString password = QString::fromUtf8(found);
    secret_password_free(found);
    return password;
}

TLudrimKeyring LudrimStoreBrokerPassword(const TLudrimBrokerKey& Key, const QString& Password, QString* Why)
{
    GError* error = nullptr;
    const QByteArray label = "Ludrim: MQTT broker " + Name(Key).toUtf8();
    const gboolean stored =
        secret_password_store_sync(Schema(), SECRET_COLLECTION_DEFAULT, label.constData(), Password.toUtf8().constData(),
                                   nullptr, &error, "host", Key.Host.toUtf8().constData(), "port", Key.Port, "user",
                                   Key.User.toUtf8().constData(), nullptr);
    const QString text = TakeError(error);
    if (stored) {
        // Drops a copy left by an earlier refusal, which would otherwise keep hiding the password
        // just stored.
        ThisRun().remove(Name(Key));
        return TLudrimKeyring::Stored;
    }
    ThisRun().insert(Name(Key), Password);
    if (Why)
        *Why = text;
    return TLudrimKeyring::ThisRunOnly;
}
