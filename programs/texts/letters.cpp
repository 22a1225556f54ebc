/*
 * Replaces letters by place in two parallel strings, changes case and code page, and enciphers
 * texts with a key stream. Both accent removers rest on replaceLetters(). Every aRC4() call starts
 * a fresh KeyStream, because the stream depends on how many bytes were drawn before.
 */
#include "programs/texts/letters.h"

#include <array>
#include <numeric>

#include "platform/values/code_page.h"
#include "platform/values/error.h"
#include "platform/values/text.h"

namespace dms {
namespace {

// Pairs with kPlain by place. The letters ň and Ň must stay last, since fdia() cuts off two
// characters to spare them.
constexpr QStringView kAccented = u"áčďéěíóřšťúůýžÁČĎÉĚÍÓŘŠŤÚŮÝŽňŇ";
constexpr QStringView kPlain = u"acdeeiorstuuyzACDEEIORSTUUYZnN";

/// Its indexes are bytes, so every sum wraps at 256.
class KeyStream {
public:
    // The key must not be empty, as its length is a divisor here; aRC4() checks that beforehand.
    explicit KeyStream(const QByteArray& key) {
        std::iota(state_.begin(), state_.end(), 0);
        quint8 j = 0;
        for (int i = 0; i < std::ssize(state_); ++i) {
            j += state_[i] + static_cast<quint8>(key[i % key.size()]);
            std::swap(state_[i], state_[j]);
        }
    }

    quint8 next() {
        ++i_;
        j_ += state_[j_];  // not state_[i_]: texts enciphered so far could not be read otherwise
        std::swap(state_[i_], state_[j_]);
        return state_[static_cast<quint8>(state_[i_] + state_[j_])];
    }

private:
    std::array<quint8, 256> state_;
    quint8 i_ = 0;
    quint8 j_ = 0;
};

}  // namespace

QString replaceLetters(QStringView text, QStringView from, QStringView to) {
    QString result;
    result.reserve(text.size());
    for (const QChar letter : text) {
        const qsizetype place = from.indexOf(letter);
        // A letter not in `from` has place -1, which passes this test and is kept. A place at or
        // past the end of `to` drops the letter.
        if (place < to.size())
            result += place < 0 ? letter : to[place];
    }
    return result;
}

QString bezdiakr(const QString& text) {
    return replaceLetters(text, kAccented, kPlain);
}

QString fdia(const QString& text, int mode) {
    return mode == 0 ? replaceLetters(text, kAccented.chopped(2), kPlain) : text;
}

QString FPROPER(const QString& text) {
    return upper(text.left(1)) + lower(text.mid(1));
}

QByteArray ccptokam(const QString& text) {
    return encode(text, CodePage::Dos895);
}

QString kamtoccp(QByteArrayView bytes) {
    return decode(bytes, CodePage::Dos895);
}

QString aRC4(const QString& text, const QString& key) {
    if (key.isEmpty())
        throw Error(kInvalidArgument, "Šifrovací klíč nesmí být prázdný.");
    QByteArray bytes = encode(text);
    // A character that the code page lacks does not survive the round trip, so it is refused
    // before it is lost.
    if (decode(bytes) != text)
        throw Error(kInvalidArgument, "Text obsahuje znak, který nelze zašifrovat.");

    KeyStream stream(encode(key));
    for (char& byte : bytes)
        byte = static_cast<char>(byte ^ stream.next());
    return decode(bytes);
}

}  // namespace dms
