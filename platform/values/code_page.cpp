/*
 * Converts between UTF-16 text and single-byte code pages through tables built at compile time.
 * decode() and encode() choose a table with tableOf() and map each unit on its own, so the length
 * never changes. compareEncoded() works on the 1250 table alone.
 */
#include "platform/values/code_page.h"

#include <algorithm>
#include <array>

namespace dms {
namespace {

/// Both directions of one code page. Bytes that it leaves undefined stand for the control character of the
/// same number, so that any bytes survive the way there and back.
class Table {
public:
    // 128 characters and the closing null make 129, so a literal with one too many or too few does
    // not compile.
    constexpr explicit Table(const char16_t (&upperHalf)[129]) {
        bytes_.fill('?');
        for (int byte = 0; byte < 256; ++byte) {
            characters_[byte] = byte < 128 ? static_cast<char16_t>(byte) : upperHalf[byte - 128];
            bytes_[characters_[byte]] = static_cast<uchar>(byte);
        }
    }

    // The cast matters where char is signed: bytes from 0x80 on would otherwise give a negative
    // index.
    QChar character(char byte) const { return characters_[static_cast<uchar>(byte)]; }
    uchar byte(QChar character) const {
        return character.unicode() <= kLastCharacter ? bytes_[character.unicode()] : '?';
    }

private:
    // The highest character in the tables below, which sets the size of bytes_. A table with a
    // higher one would write past the array and fail to compile.
    static constexpr char16_t kLastCharacter = u'■';

    std::array<char16_t, 256> characters_{};
    std::array<uchar, kLastCharacter + 1> bytes_{};
};

constexpr Table kWindows1250(
    u"€\x81‚\x83„…†‡\x88‰Š‹ŚŤŽŹ\x90‘’“”•–—\x98™š›śťžź"
    u"\xa0ˇ˘Ł¤Ą¦§¨©Ş«¬\xad®Ż°±˛ł´µ¶·¸ąş»Ľ˝ľż"
    u"ŔÁÂĂÄĹĆÇČÉĘËĚÍÎĎĐŃŇÓÔŐÖ×ŘŮÚŰÜÝŢß"
    u"ŕáâăäĺćçčéęëěíîďđńňóôőö÷řůúűüýţ˙");

constexpr Table kWindows1252(
    u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8dŽ\x8f\x90‘’“”•–—˜™š›œ\x9džŸ"
    u"\xa0¡¢£¤¥¦§¨©ª«¬\xad®¯°±²³´µ¶·¸¹º»¼½¾¿"
    u"ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖ×ØÙÚÛÜÝÞß"
    u"àáâãäåæçèéêëìíîïðñòóôõö÷øùúûüýþÿ");

constexpr Table kDos852(
    u"ÇüéâäůćçłëŐőîŹÄĆÉĹĺôöĽľŚśÖÜŤťŁ×č"
    u"áíóúĄąŽžĘę¬źČş«»░▒▓│┤ÁÂĚŞ╣║╗╝Żż┐"
    u"└┴┬├─┼Ăă╚╔╩╦╠═╬¤đĐĎËďŇÍÎě┘┌█▄ŢŮ▀"
    u"ÓßÔŃńňŠšŔÚŕŰýÝţ´\xad˝˛ˇ˘§÷¸°¨˙űŘř■\xa0");

constexpr Table kDos437(
    u"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    u"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    u"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    u"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\xa0");

constexpr Table kDos895(
    u"ČüéďäĎŤčěĚĹÍľĺÄÁÉžŽôöÓůÚýÖÜŠĽÝŘť"
    u"áíóúňŇŮÔšřŕŔ¼§«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    u"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    u"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\xa0");

const Table& tableOf(CodePage codePage) {
    switch (codePage) {
        case CodePage::Windows1252:
            return kWindows1252;
        case CodePage::Dos852:
            return kDos852;
        case CodePage::Dos895:
            return kDos895;
        case CodePage::Dos437:
            return kDos437;
        // Shares the return below with values outside the enumeration.
        case CodePage::Windows1250:
            break;
    }
    return kWindows1250;
}

}  // namespace

QString decode(QByteArrayView bytes, CodePage codePage) {
    const Table& table = tableOf(codePage);
    QString text(bytes.size(), Qt::Uninitialized);
    std::transform(bytes.begin(), bytes.end(), text.data(), [&](char byte) { return table.character(byte); });
    return text;
}

QByteArray encode(QStringView text, CodePage codePage) {
    const Table& table = tableOf(codePage);
    QByteArray bytes(text.size(), Qt::Uninitialized);
    std::transform(text.begin(), text.end(), bytes.data(), [&](QChar c) { return table.byte(c); });
    return bytes;
}

// The order is that of unsigned bytes, not of the alphabet: "Z" (0x5A) comes before "á" (0xE1).
// "ab" equals "ab  ", while "ab" followed by a tab (0x09) comes before "ab", whose filler is 0x20.
// Characters that the page lacks all compare as '?'.
std::strong_ordering compareEncoded(QStringView a, QStringView b) {
    const auto byteAt = [](QStringView text, qsizetype at) -> uchar {
        return at < text.size() ? kWindows1250.byte(text[at]) : ' ';
    };
    const qsizetype length = std::max(a.size(), b.size());
    for (qsizetype at = 0; at < length; ++at) {
        if (const auto order = byteAt(a, at) <=> byteAt(b, at); order != 0)
            return order;
    }
    return std::strong_ordering::equal;
}

}  // namespace dms
