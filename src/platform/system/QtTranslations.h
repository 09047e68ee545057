#pragma once

namespace platform {

// Makes Japanese the default locale and loads Qt's own Japanese translations, so the stock
// dialogs and buttons (file dialogs, message-box buttons, the colour dialog) and the numbers,
// dates and file types Qt writes speak Japanese like the rest of the programs, whatever the
// user's locale. False when the translation files are not installed.
bool InstallQtTranslations();

} // namespace platform
