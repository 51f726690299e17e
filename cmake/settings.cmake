# Everything a build of the game is configured with: device family, store, every page address, webhook and ad unit.
# Each is a cache variable, so a preset or `-D NAME=value` changes it; the code reads them from the generated
# header BuildSettings.h (target tallyword-settings). An empty news address or webhook makes no request at all,
# and the game takes the path of a failed one.

set(TALLYWORD_PLATFORM_GROUP "Mobile" CACHE STRING "Device family the game behaves as: Mobile or PC")
set_property(CACHE TALLYWORD_PLATFORM_GROUP PROPERTY STRINGS Mobile PC)
set(TALLYWORD_STORE "Google" CACHE STRING "Store whose pages the links open: Google, Apple, Amazon or Itch")
set_property(CACHE TALLYWORD_STORE PROPERTY STRINGS Google Apple Amazon Itch)
set(TALLYWORD_ANALYTICS_CODE "" CACHE STRING "Property code of the analytics account")

# Store links: the general page lists the maker's games; the developer pages are the maker's page on each store.
set(TALLYWORD_GENERAL_PAGE "https://example.org/games" CACHE STRING "The maker's page of all its games")
set(TALLYWORD_DEVELOPER_PAGE_GOOGLE "https://example.org/developer/google" CACHE STRING "")
set(TALLYWORD_DEVELOPER_PAGE_APPLE "https://example.org/developer/apple" CACHE STRING "")
set(TALLYWORD_DEVELOPER_PAGE_AMAZON "https://example.org/developer/amazon" CACHE STRING "")
set(TALLYWORD_DEVELOPER_PAGE_ITCH "https://example.org/developer/itch" CACHE STRING "")
set(TALLYWORD_GAME_PAGE "https://example.org/tallyword" CACHE STRING "The game's own page")
set(TALLYWORD_STORE_PAGE_GOOGLE "https://example.org/tallyword/google" CACHE STRING "")
set(TALLYWORD_STORE_PAGE_APPLE "https://example.org/tallyword/apple" CACHE STRING "")
set(TALLYWORD_STORE_PAGE_ITCH "https://example.org/tallyword/itch" CACHE STRING "")

# Pages, sites and the contact address that menus and messages open.
set(TALLYWORD_PRIVACY_PAGE "https://example.org/privacy" CACHE STRING "")
set(TALLYWORD_CONTACT_PAGE "https://example.org/contact" CACHE STRING "")
set(TALLYWORD_COMMUNITY_INVITE "https://example.org/community" CACHE STRING "Invite into the players' chat community")
set(TALLYWORD_CODES_COMMUNITY_INVITE "https://example.org/community/codes" CACHE STRING "Invite offered beside gift codes")
set(TALLYWORD_FORUM_PAGE "https://example.org/forum" CACHE STRING "The maker's page on a discussion forum")
set(TALLYWORD_CONTACT_EMAIL "tallyword@example.org" CACHE STRING "")
set(TALLYWORD_SHORT_MESSAGE_SITE "https://example.org/messages" CACHE STRING "Site whose share page takes short messages")
set(TALLYWORD_SOCIAL_SITE "https://example.org/social" CACHE STRING "Site whose share page takes a link and a quote")
set(TALLYWORD_MAKER_HANDLE "tallyword" CACHE STRING "The maker's handle on the short-message site")
set(TALLYWORD_MOD_GUIDE_PAGE "https://example.org/tallyword/mods" CACHE STRING "How to make a mod")
set(TALLYWORD_TRANSLATOR_SITE "https://example.org/translators" CACHE STRING "Website of the Czech and Slovak translator")

# Requests that leave the machine on their own; empty means none is sent.
set(TALLYWORD_NEWS_ADDRESS "" CACHE STRING "HTTPS address of newgamesnews.json")
set(TALLYWORD_SCORE_WEBHOOK "" CACHE STRING "Chat webhook address (…/api/webhooks/ID/TOKEN) for scores")
set(TALLYWORD_POLL_WEBHOOK "" CACHE STRING "Chat webhook address for poll votes")
set(TALLYWORD_SCREENSHOT_WEBHOOK "" CACHE STRING "Chat webhook address for screenshots")

# Ad units, one per format; the game requests only the interstitial and the rewarded video.
set(TALLYWORD_AD_UNIT_BANNER "tallyword-banner" CACHE STRING "")
set(TALLYWORD_AD_UNIT_INTERSTITIAL "tallyword-interstitial" CACHE STRING "")
set(TALLYWORD_AD_UNIT_INTERSTITIAL_VIDEO "tallyword-interstitial-video" CACHE STRING "")
set(TALLYWORD_AD_UNIT_REWARDED_VIDEO "tallyword-rewarded-video" CACHE STRING "")
set(TALLYWORD_AD_UNIT_NATIVE "tallyword-native" CACHE STRING "")
set(TALLYWORD_AD_UNIT_NATIVE_VIDEO "tallyword-native-video" CACHE STRING "")
set(TALLYWORD_AD_UNIT_APP_OPEN "tallyword-app-open" CACHE STRING "")

set(settingNames
    PLATFORM_GROUP STORE ANALYTICS_CODE
    GENERAL_PAGE DEVELOPER_PAGE_GOOGLE DEVELOPER_PAGE_APPLE DEVELOPER_PAGE_AMAZON DEVELOPER_PAGE_ITCH
    GAME_PAGE STORE_PAGE_GOOGLE STORE_PAGE_APPLE STORE_PAGE_ITCH
    PRIVACY_PAGE CONTACT_PAGE COMMUNITY_INVITE CODES_COMMUNITY_INVITE FORUM_PAGE CONTACT_EMAIL
    SHORT_MESSAGE_SITE SOCIAL_SITE MAKER_HANDLE MOD_GUIDE_PAGE TRANSLATOR_SITE
    NEWS_ADDRESS SCORE_WEBHOOK POLL_WEBHOOK SCREENSHOT_WEBHOOK
    AD_UNIT_BANNER AD_UNIT_INTERSTITIAL AD_UNIT_INTERSTITIAL_VIDEO AD_UNIT_REWARDED_VIDEO
    AD_UNIT_NATIVE AD_UNIT_NATIVE_VIDEO AD_UNIT_APP_OPEN)

set(settingLines "")
foreach(name IN LISTS settingNames)
    set(value "${TALLYWORD_${name}}")
    string(REPLACE "\\" "\\\\" value "${value}")
    string(REPLACE "\"" "\\\"" value "${value}")
    string(APPEND settingLines "#define TALLYWORD_${name} \"${value}\"\n")
endforeach()

file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/generated/BuildSettings.h @ONLY CONTENT
"// The settings this build was configured with; generated from cmake/settings.cmake.
#pragma once

@settingLines@")

add_library(tallyword-settings INTERFACE)
target_include_directories(tallyword-settings INTERFACE ${CMAKE_BINARY_DIR}/generated)

# The binary finds its data next to itself, whatever the working directory, so the texts are copied there.
file(GLOB translationFiles CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/translations/*.json)
set(copiedTranslations "")
foreach(source IN LISTS translationFiles)
    get_filename_component(fileName ${source} NAME)
    set(copy ${CMAKE_BINARY_DIR}/data/translations/${fileName})
    add_custom_command(OUTPUT ${copy} DEPENDS ${source}
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${source} ${copy} VERBATIM)
    list(APPEND copiedTranslations ${copy})
endforeach()
add_custom_target(tallyword-translations ALL DEPENDS ${copiedTranslations})
