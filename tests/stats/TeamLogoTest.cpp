// Logo bytes come from the network: only a sound, reasonably sized PNG is
// decoded, and its image data may neither be nor inflate to more than its
// declared size needs.
#include "app/TeamLogo.h"

#include <QBuffer>
#include <gtest/gtest.h>
#include <zlib.h>

#include <string>

namespace {

std::string Png(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    picture.save(&png, "PNG");
    return png.data().toStdString();
}

// The first chunk after the header claims about a gigabyte.
std::string WithHugeChunk()
{
    std::string png = Png(2, 2);
    const std::size_t second = 8 + 12 + 13;
    png[second] = '\x40';
    return png;
}

std::string BigEndian(std::uint32_t v)
{
    return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
}

std::string Chunk(const std::string& type, const std::string& data)
{
    const std::string body = type + data;
    const auto crc = crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size()));
    return BigEndian(std::uint32_t(data.size())) + body + BigEndian(std::uint32_t(crc));
}

// A PNG made by hand: header fields, then the zlib stream as one IDAT.
std::string HandMadePng(std::uint32_t width, std::uint32_t height, int depth, int colour, int interlace,
                        const std::string& stream)
{
    const std::string header = BigEndian(width) + BigEndian(height)
        + std::string{char(depth), char(colour), 0, 0, char(interlace)};
    return "\x89PNG\r\n\x1a\n" + Chunk("IHDR", header) + Chunk("IDAT", stream) + Chunk("IEND", "");
}

std::string Deflate(const std::string& raw)
{
    uLongf size = compressBound(uLong(raw.size()));
    std::string out(size, '\0');
    compress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(raw.data()), uLong(raw.size()));
    out.resize(size);
    return out;
}

// A zlib stream of about a kilobyte per MiB of zeros it inflates to: one
// block of a MiB of zeros, flushed so that it stands alone, repeated.
std::string InflationBomb(int mebibytes)
{
    z_stream z{};
    deflateInit(&z, Z_BEST_COMPRESSION);
    const std::string zeros(1 << 20, '\0');
    std::string out(1 << 16, '\0');
    const auto run = [&](int flush, const std::string& in) {
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
        z.avail_in = uInt(in.size());
        z.next_out = reinterpret_cast<Bytef*>(out.data());
        z.avail_out = uInt(out.size());
        deflate(&z, flush);
        return out.substr(0, out.size() - z.avail_out);
    };
    std::string stream = run(Z_FULL_FLUSH, zeros);
    const std::string block = run(Z_FULL_FLUSH, zeros);
    for (int i = 2; i < mebibytes; ++i)
        stream += block;
    stream += run(Z_FINISH, {});
    deflateEnd(&z);
    return stream;
}

struct LogoCase {
    const char* label;
    std::string bytes;
    bool shown;
    friend void PrintTo(const LogoCase& c, std::ostream* os) { *os << c.label; }
};

class TeamLogoTest : public ::testing::TestWithParam<LogoCase> {};

TEST_P(TeamLogoTest, DecodesOnlySoundSmallPngs)
{
    EXPECT_EQ(!DecodeTeamLogo(GetParam().bytes).isNull(), GetParam().shown);
}

// 3 x 3 grey, interlaced: the seven passes hold 2 + 2 + 3 + 4 + 4 bytes of scanlines.
constexpr int kInterlaced3x3 = 15;

INSTANTIATE_TEST_SUITE_P(
    Cases, TeamLogoTest,
    ::testing::Values(LogoCase{"small_png", Png(40, 30), true},
                      LogoCase{"largest_side", Png(kMaxLogoSide, 1), true},
                      LogoCase{"side_too_long", Png(1, kMaxLogoSide + 1), false},
                      LogoCase{"chunk_longer_than_the_file", WithHugeChunk(), false},
                      LogoCase{"cut_short", Png(40, 30).substr(0, 50), false},
                      LogoCase{"no_png", "GIF89a not a png", false}, LogoCase{"empty", "", false},
                      LogoCase{"exact_image_data", HandMadePng(4, 2, 8, 0, 0, Deflate(std::string(10, '\0'))), true},
                      LogoCase{"interlaced", HandMadePng(3, 3, 8, 0, 1, Deflate(std::string(kInterlaced3x3, '\0'))),
                               true},
                      LogoCase{"interlaced_one_byte_too_many",
                               HandMadePng(3, 3, 8, 0, 1, Deflate(std::string(kInterlaced3x3 + 1, '\0'))), false},
                      // Far more compressed data than 64 x 64 grey pixels can need.
                      LogoCase{"compressed_data_too_long",
                               HandMadePng(64, 64, 8, 0, 0, Deflate(std::string(64 * 65, '\0')) + std::string(20000, 'x')),
                               false},
                      // Small enough for the largest picture (16-bit RGBA, 1024 square), yet it
                      // inflates to 512 MiB: refused after the first 8 MiB.
                      LogoCase{"inflation_bomb", HandMadePng(kMaxLogoSide, kMaxLogoSide, 16, 6, 0, InflationBomb(512)),
                               false},
                      LogoCase{"bad_colour_type", HandMadePng(4, 2, 8, 5, 0, Deflate(std::string(10, '\0'))), false}),
    [](const auto& testCase) { return testCase.param.label; });

} // namespace
