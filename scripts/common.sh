# Shared by the start and test scripts: installs what is missing and builds a preset.

# Debian packages the program needs to build and run: lupdate and lrelease make the translation
# template and compile the translations, and Qt's own translations give the message boxes'
# buttons in the language of the program's. libssl3's libcrypto derives the printing password's
# key; the program loads it when a password is checked or set, so only the library is needed.
build_packages=(build-essential cmake ninja-build qt6-base-dev qt6-base-dev-tools qt6-svg-dev
                libqt6svg6 fonts-liberation2 qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
                libssl3)

# What scripts/package needs beyond the build: dpkg-shlibdeps for the package's library
# dependencies, the checkers of the menu entry and the metadata, lintian, and man for the
# manual page's check.
package_packages=(dpkg-dev desktop-file-utils appstream lintian man-db)

# The screen-reader road test: a display of its own (Xvfb, with xdpyinfo and xprop to see it is
# up) and a window manager, a private session bus, the AT-SPI registry, and Debian's Python
# client of it.
atspi_packages=(xvfb x11-utils openbox dbus-daemon at-spi2-core python3-pyatspi)

# Runs a command as root: directly when we are root, through sudo otherwise.
as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    else
        sudo "$@"
    fi
}

# Installs the packages that are not installed yet; does nothing when all are there.
install_missing() {
    local missing=()
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$package")
        fi
    done
    if [ ${#missing[@]} -eq 0 ]; then
        return 0
    fi
    echo "Installing: ${missing[*]}"
    as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Configures (first time only) and builds one CMake preset.
build_preset() {
    local preset=$1
    if [ ! -f "build/$preset/CMakeCache.txt" ]; then
        cmake --preset "$preset"
    fi
    cmake --build --preset "$preset"
}

# The real-printer test's classroom printer: a CUPS queue named Classroom whose device writes
# each page into a PDF file, made the default printer while the tests run. It needs root: the
# print system writes that file as root, readable by root alone. Without root, or when no CUPS
# server can be started, nothing is set up and the test says so and is skipped.
classroom_packages=(cups cups-client cups-filters)
classroom_ppd=lsb/usr/cupsfilters/Generic-PDF_Printer-PDF.ppd

classroom_dir=
classroom_cupsd=
classroom_previous_default=

# Starts a CUPS server unless one is running already; true once one answers.
start_cups_server() {
    if lpstat -r 2>/dev/null | grep -q "scheduler is running"; then
        return 0
    fi
    cupsd -f >"$classroom_dir/cupsd.log" 2>&1 &
    classroom_cupsd=$!
    local tries
    for tries in $(seq 50); do
        if lpstat -r 2>/dev/null | grep -q "scheduler is running"; then
            return 0
        fi
        sleep 0.2
    done
    return 1
}

start_classroom_printer() {
    if [ "$(id -u)" -ne 0 ]; then
        echo "Not root: the real-printer test will be skipped."
        return 0
    fi
    if ! install_missing "${classroom_packages[@]}" || ! command -v cupsd >/dev/null; then
        echo "CUPS could not be installed: the real-printer test will be skipped."
        return 0
    fi
    # CUPS refuses file devices unless told otherwise.
    grep -qx "FileDevice Yes" /etc/cups/cups-files.conf ||
        echo "FileDevice Yes" >>/etc/cups/cups-files.conf
    classroom_dir=$(mktemp -d /tmp/tallowmere-classroom.XXXXXX)
    if ! start_cups_server; then
        echo "No CUPS server could be started: the real-printer test will be skipped."
        return 0
    fi
    classroom_previous_default=$(lpstat -d 2>/dev/null | sed -n "s/^system default destination: //p")
    if [ "$classroom_previous_default" = Classroom ]; then
        classroom_previous_default= # left behind by a run that was cut short
    fi
    if ! lpadmin -p Classroom -E -v "file://$classroom_dir/page.pdf" -m "$classroom_ppd" 2>/dev/null ||
        ! lpadmin -d Classroom; then
        echo "The CUPS queue could not be set up: the real-printer test will be skipped."
        return 0
    fi
    export TALLOWMERE_CLASSROOM_PAGE=$classroom_dir/page.pdf
    echo "Printing to the CUPS queue Classroom, into $TALLOWMERE_CLASSROOM_PAGE"
}

# Leaves the print system as it was found: the queue gone, the old default back, and the
# server stopped if it was ours.
stop_classroom_printer() {
    if [ -n "${TALLOWMERE_CLASSROOM_PAGE:-}" ]; then
        lpadmin -x Classroom || true
        if [ -n "$classroom_previous_default" ]; then
            lpadmin -d "$classroom_previous_default" || true
        fi
        unset TALLOWMERE_CLASSROOM_PAGE
    fi
    if [ -n "$classroom_cupsd" ]; then
        kill "$classroom_cupsd" 2>/dev/null || true
        wait "$classroom_cupsd" 2>/dev/null || true
        classroom_cupsd=
    fi
    if [ -n "$classroom_dir" ]; then
        rm -rf "$classroom_dir"
        classroom_dir=
    fi
}
