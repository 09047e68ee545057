#pragma once

// PELMORA_TSAN is 1 in a build with ThreadSanitizer, else 0: gcc tells of the sanitizer with
// __SANITIZE_THREAD__, clang only through __has_feature.
#if defined(__SANITIZE_THREAD__)
#define PELMORA_TSAN 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define PELMORA_TSAN 1
#endif
#endif
#if !defined(PELMORA_TSAN)
#define PELMORA_TSAN 0
#endif
