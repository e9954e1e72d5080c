#pragma once
// A team logo as received from the service: a small PNG. Its header, chunk
// lengths and the amount its image data inflates to are checked before the
// decoder sees it, so neither a tiny file that claims a huge picture nor one
// whose data inflates without end can take the program's memory or time.
#include <QImage>
#include <QString>

#include <cstddef>
#include <string_view>

class THttpClient;

// Far above any logo the service sends (they are well under 200 pixels).
constexpr int kMaxLogoSide = 1024;
// A logo is a few kilobytes; the largest sound one (kMaxLogoSide squared,
// 16-bit colour) would need more, but nothing the service sends comes close.
constexpr std::size_t kMaxLogoBytes = std::size_t(1) << 20;

// The picture, or a null image when the bytes are no PNG, hold a chunk longer
// than the bytes themselves, claim a side longer than kMaxLogoSide, or carry
// image data that is (or inflates to) more than the declared size needs.
QImage DecodeTeamLogo(std::string_view bytes);

// Downloads the logo at `url` (or `fallbackUrl` when there is none) and
// decodes it; meant for the request's worker, so that even a slow picture
// leaves the window painting. Only bytes that decode replace the cache file
// `file`. Null image when nothing usable came.
QImage FetchTeamLogo(THttpClient& client, std::string_view url, std::string_view fallbackUrl, const QString& file);
