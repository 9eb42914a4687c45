#pragma once

// The maker's web addresses, one set for every edition (no scheme; the web-page opener adds it).
namespace maker {

inline constexpr char kWebSite[] = "www.brenvik.example";
inline constexpr char kPremiumWebSite[] = "www.marquell.brenvik.example";
inline constexpr char kOtherWebSite[] = "online.brenvik.example";
inline constexpr char kFacebookPage[] = "www.facebook.com/brenvik.example";
inline constexpr char kTwitterPage[] = "twitter.com/brenvik_example";
inline constexpr char kGooglePlusPage[] = "plus.google.com/brenvik.example";
inline constexpr char kYouTubePage[] = "www.youtube.com/brenvik.example";
// The register's text file lies on the main site for every edition.
inline constexpr char kGusFileAddress[] = "www.brenvik.example/Wersje/Gus.txt";

}  // namespace maker
