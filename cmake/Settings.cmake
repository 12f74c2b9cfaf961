option(BRINDLEWICK_TESTS "Build the tests, the benchmarks and the JNI host" OFF)
option(BRINDLEWICK_WERROR "Treat warnings as errors" OFF)
option(BRINDLEWICK_SANITIZE "Build with AddressSanitizer and UBSan" OFF)

set(BRINDLEWICK_STORE_PAGE "https://example.org/brindlewick" CACHE STRING "The game's page in the store")
set(BRINDLEWICK_DEVELOPER_PAGE "https://example.org/more-games" CACHE STRING "The maker's page in the store")
set(BRINDLEWICK_PRIVACY_PAGE "https://example.org/privacy" CACHE STRING "The privacy policy")
set(BRINDLEWICK_APP_ID "org.example.Brindlewick" CACHE STRING "The application's ID in the desktop's menu and in software centres")
set(BRINDLEWICK_HOST_CLASS "org/example/brindlewick/HostActivity" CACHE STRING "The JNI class path of the host activity")

string(REPEAT "_" 76 padding)
set(BRINDLEWICK_APPLOVIN_KEY "not_a_key_${padding}" CACHE STRING "The AppLovin SDK key: 86 letters, digits, underscores")
string(LENGTH "${BRINDLEWICK_APPLOVIN_KEY}" key_length)
if(NOT key_length EQUAL 86 OR NOT BRINDLEWICK_APPLOVIN_KEY MATCHES "^[A-Za-z0-9_]+$")
    message(FATAL_ERROR "BRINDLEWICK_APPLOVIN_KEY must be 86 letters, digits and underscores")
endif()

set(BRINDLEWICK_ROUNDED_FONT "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf"
    CACHE FILEPATH "The font of the clock and the popups")
set(BRINDLEWICK_PLAYFUL_FONT "/usr/share/fonts/truetype/leckerli-one/LeckerliOne-Regular.ttf"
    CACHE FILEPATH "The font of the children's names")
set(BRINDLEWICK_SOUND_FONT "/usr/share/sounds/sf2/TimGM6mb.sf2" CACHE FILEPATH "The General MIDI instruments")

set(BRINDLEWICK_INSTALL_GAMESDIR "games" CACHE STRING "Where the program is installed, under the prefix")
file(RELATIVE_PATH BRINDLEWICK_INSTALLED_ASSETS "${CMAKE_INSTALL_PREFIX}/${BRINDLEWICK_INSTALL_GAMESDIR}"
     "${CMAKE_INSTALL_FULL_DATADIR}/brindlewick/assets")
configure_file(src/app/build_settings.h.in generated/app/build_settings.h @ONLY)
