#include "app/TeamLogo.h"

#include "app/HttpClient1.h"

#include <QBuffer>
#include <QImageReader>

#include <zlib.h>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace {

constexpr std::size_t kSignature = 8;
constexpr std::size_t kFrame = 12;  // length, type and checksum
constexpr std::size_t kHeaderLength = 13;

std::uint32_t BigEndian32(const unsigned char* p)
{
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

struct TChunk {
    std::string_view type;
    std::string_view data;
};

// Every chunk, or nullopt when a declared length runs past the bytes: the
// decoder would otherwise spend seconds skipping a gigabyte that never comes.
std::optional<std::vector<TChunk>> Chunks(std::string_view bytes)
{
    if (bytes.size() < kSignature)
        return std::nullopt;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    std::vector<TChunk> chunks;
    for (std::size_t at = kSignature; at < bytes.size();) {
        if (bytes.size() - at < kFrame)
            return std::nullopt;
        const std::uint32_t length = BigEndian32(data + at);
        if (length > bytes.size() - at - kFrame)
            return std::nullopt;
        chunks.push_back({bytes.substr(at + 4, 4), bytes.substr(at + 8, length)});
        at += kFrame + length;
    }
    return chunks;
}

// Bytes of filtered scanlines the header's picture inflates to (Adam7 passes
// included); nullopt for a header no decoder takes or a side over the limit.
std::optional<std::uint64_t> ImageDataSize(std::string_view header)
{
    if (header.size() != kHeaderLength)
        return std::nullopt;
    const auto* p = reinterpret_cast<const unsigned char*>(header.data());
    const std::uint64_t width = BigEndian32(p), height = BigEndian32(p + 4);
    const int depth = p[8], colour = p[9], interlace = p[12];
    static constexpr std::array<int, 7> kChannels{1, 0, 3, 1, 2, 0, 4};  // by colour type
    if (width == 0 || height == 0 || width > kMaxLogoSide || height > kMaxLogoSide || colour >= 7
        || kChannels[std::size_t(colour)] == 0 || (depth != 1 && depth != 2 && depth != 4 && depth != 8 && depth != 16)
        || interlace > 1)
        return std::nullopt;
    const std::uint64_t bitsPerPixel = std::uint64_t(depth) * kChannels[std::size_t(colour)];
    const auto rows = [&](std::uint64_t w, std::uint64_t h) { return h * (1 + (w * bitsPerPixel + 7) / 8); };
    if (interlace == 0)
        return rows(width, height);
    struct TPass {
        int x0, y0, dx, dy;
    };
    static constexpr std::array<TPass, 7> kAdam7{
        {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}};
    std::uint64_t total = 0;
    for (const TPass& pass : kAdam7) {
        const std::uint64_t w = width > std::uint64_t(pass.x0) ? (width - pass.x0 + pass.dx - 1) / pass.dx : 0;
        const std::uint64_t h = height > std::uint64_t(pass.y0) ? (height - pass.y0 + pass.dy - 1) / pass.dy : 0;
        if (w && h)
            total += rows(w, h);
    }
    return total;
}

// What deflate may add to data it cannot shrink: stored blocks of 5 bytes per
// 16 KiB at worst, the zlib header and checksum, and a margin.
std::uint64_t MaxCompressed(std::uint64_t raw)
{
    return raw + raw / 1000 + 5 * (raw / 16384 + 1) + 64;
}

// False when the image data inflates past `limit` or is no zlib stream: the
// decoder would inflate it all, however much that is.
bool InflatesWithin(const std::vector<std::string_view>& pieces, std::uint64_t limit)
{
    z_stream z{};
    if (inflateInit(&z) != Z_OK)
        return false;
    std::array<unsigned char, 16384> out;
    std::uint64_t produced = 0;
    int status = Z_OK;
    for (const std::string_view piece : pieces) {
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(piece.data()));
        z.avail_in = uInt(piece.size());
        while (status == Z_OK && produced <= limit) {
            z.next_out = out.data();
            z.avail_out = uInt(out.size());
            status = inflate(&z, Z_NO_FLUSH);
            produced += out.size() - z.avail_out;
            // The stream goes on in the next chunk.
            if (status == Z_BUF_ERROR || (status == Z_OK && z.avail_in == 0 && z.avail_out != 0)) {
                status = Z_OK;
                break;
            }
        }
        if (status != Z_OK)
            break;
    }
    inflateEnd(&z);
    return produced <= limit && (status == Z_OK || status == Z_STREAM_END);
}

// The checks that need no decoder.
bool Sound(std::string_view bytes)
{
    const std::optional<std::vector<TChunk>> chunks = Chunks(bytes);
    if (!chunks || chunks->empty() || chunks->front().type != "IHDR")
        return false;
    const std::optional<std::uint64_t> raw = ImageDataSize(chunks->front().data);
    if (!raw)
        return false;
    std::vector<std::string_view> data;
    std::uint64_t compressed = 0;
    for (const TChunk& chunk : *chunks)
        if (chunk.type == "IDAT") {
            data.push_back(chunk.data);
            compressed += chunk.data.size();
        }
    return compressed <= MaxCompressed(*raw) && InflatesWithin(data, *raw);
}

}  // namespace

QImage DecodeTeamLogo(std::string_view bytes)
{
    if (!Sound(bytes))
        return {};
    QByteArray data = QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    QImage picture;
    return reader.read(&picture) ? picture : QImage();
}

QImage FetchTeamLogo(THttpClient& client, std::string_view url, std::string_view fallbackUrl, const QString& file)
{
    QImage picture;
    DownloadToFile(
        client, url, file, fallbackUrl,
        [&picture](std::string_view bytes) {
            picture = DecodeTeamLogo(bytes);
            return !picture.isNull();
        },
        kMaxLogoBytes);
    return picture;
}
