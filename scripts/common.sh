# Shared by the start and test scripts: installs what is missing and builds a preset.

# Debian packages the program needs to build and run: lupdate and lrelease make the translation
# template and compile the translations, gettext's msgfmt translates the menu entry and the
# metadata (with AppStream's rules of what in the metadata is text to translate: gettext's own
# leave out the keywords and the release notes), and Qt's own translations give the message
# boxes' buttons in the language of the program's. libssl3's libcrypto derives the printing password's
# key; the program loads it when a password is checked or set, so only the library is needed;
# libcups sends the page to the printer.
build_packages=(build-essential cmake ninja-build qt6-base-dev qt6-base-dev-tools qt6-svg-dev
                libqt6svg6 fonts-liberation2 qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
                libssl3 libcups2-dev libfontconfig-dev gettext appstream)

# What scripts/package needs beyond the build: dpkg-shlibdeps for the package's library
# dependencies, the checkers of the menu entry and the metadata, lintian, and man for the
# manual page's check.
package_packages=(dpkg-dev desktop-file-utils appstream lintian man-db)

# The style checks of the test command: formatting, and clang-tidy with run-clang-tidy. The
# tests use std::source_location, which clang 16 is the first of Debian 12's to know; git lists
# the sources of a checkout.
lint_packages=(clang-format clang-tidy-16 git)
clang_tidy=clang-tidy-16
run_clang_tidy=run-clang-tidy-16

# A virtual display for a computer without one: xvfb-run and the xauth it needs.
virtual_display_packages=(xvfb xauth)

# A font of coloured letters, as a pupil's name with an emoji meets on many desktops: the suite
# checks that large text leaves such letters to Qt.
font_test_packages=(fonts-noto-color-emoji)

# The screen-reader road test: a display of its own (Xvfb, with xdpyinfo and xprop to see it is
# up) and a window manager, a private session bus, the AT-SPI registry, and Debian's Python
# client of it; xdotool destroys a window as another client may. The same road on a Wayland
# desktop: weston with Xwayland, Qt's Wayland platform, xdotool to click on weston's window
# and xwd to look at it.
atspi_packages=(xvfb x11-utils openbox dbus-daemon at-spi2-core python3-pyatspi xdotool
                weston xwayland qt6-wayland x11-apps)

# Runs a command as root: directly when we are root, through sudo otherwise.
as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null; then
        sudo "$@"
    else
        echo "Installing needs root, and sudo is not installed: run this as root." >&2
        return 1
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

# The real-printer test's print system: a CUPS server of its own, with its configuration, spool
# and socket in a folder made for the run, so the computer's own CUPS and its queues are never
# touched. CUPS_SERVER points the tests at it. Its queues:
#   Classroom  the default printer; its device writes each page into a PDF file
#   Rejecting  refuses new jobs (cupsreject)
#   Paused     takes jobs but does not print them (cupsdisable)
#   Failing    its device program fails every job, and the job is aborted
#   Stopping   the same device program, but a failure stops the queue (CUPS's default policy)
#   Holding    holds every job until it is released (job-hold-until=indefinite)
#   Slow       its device program never finishes a job, so the jobs behind it wait
# TALLOWMERE_CLASSROOM_SERVER_PID names the server's process, for the test of a server that
# stops answering. The server runs as root, so it needs root; without root, or when the server cannot be
# started, nothing is set up and the test says so and is skipped.
classroom_packages=(cups cups-client cups-filters)
classroom_ppd=lsb/usr/cupsfilters/Generic-PDF_Printer-PDF.ppd

classroom_dir=
classroom_cupsd=

# The server's programs: links to the system's filters and device programs, beside a device
# program that fails every job.
make_classroom_server_bin() {
    local bin=$classroom_dir/bin part
    mkdir -p "$bin/backend"
    for part in /usr/lib/cups/*; do
        [ "$(basename "$part")" = backend ] || ln -s "$part" "$bin/"
    done
    for part in /usr/lib/cups/backend/*; do
        ln -s "$part" "$bin/backend/"
    done
    cat >"$bin/backend/failing" <<'SCRIPT'
#!/bin/sh
# Lists itself when asked for its devices, and fails every job it is given.
if [ $# -eq 0 ]; then
    echo 'direct failing "Unknown" "A printer that fails every page"'
    exit 0
fi
echo "ERROR: the printer is broken" >&2
exit 1
SCRIPT
    chmod 755 "$bin/backend/failing"
    cat >"$bin/backend/slow" <<'SCRIPT'
#!/bin/sh
# Lists itself when asked for its devices, and takes ten minutes over every job.
if [ $# -eq 0 ]; then
    echo 'direct slow "Unknown" "A printer that never finishes a page"'
    exit 0
fi
exec sleep 600
SCRIPT
    chmod 755 "$bin/backend/slow"
}

write_classroom_config() {
    local dir=$classroom_dir
    mkdir -p "$dir/conf/ppd" "$dir/spool/tmp" "$dir/cache" "$dir/state" "$dir/log" "$dir/pages"
    cat >"$dir/conf/cupsd.conf" <<CONF
Listen $dir/cups.sock
Browsing No
WebInterface No
LogLevel warn
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
    cat >"$dir/conf/cups-files.conf" <<CONF
ServerRoot $dir/conf
ServerBin $dir/bin
RequestRoot $dir/spool
TempDir $dir/spool/tmp
CacheDir $dir/cache
StateDir $dir/state
ErrorLog $dir/log/error_log
AccessLog $dir/log/access_log
PageLog $dir/log/page_log
FileDevice Yes
CONF
}

# Starts the server; true once it answers.
start_cups_server() {
    cupsd -f -c "$classroom_dir/conf/cupsd.conf" -s "$classroom_dir/conf/cups-files.conf" \
        >"$classroom_dir/log/cupsd.log" 2>&1 &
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

add_classroom_queues() {
    lpadmin -p Classroom -E -v "file://$classroom_dir/pages/page.pdf" -m "$classroom_ppd" &&
        lpadmin -d Classroom &&
        lpadmin -p Rejecting -E -v file:///dev/null -m "$classroom_ppd" &&
        cupsreject Rejecting &&
        lpadmin -p Paused -E -v file:///dev/null -m "$classroom_ppd" &&
        cupsdisable Paused &&
        lpadmin -p Failing -E -v failing:/ -m "$classroom_ppd" -o printer-error-policy=abort-job &&
        lpadmin -p Stopping -E -v failing:/ -m "$classroom_ppd" -o printer-error-policy=stop-printer &&
        lpadmin -p Holding -E -v file:///dev/null -m "$classroom_ppd" \
            -o job-hold-until-default=indefinite &&
        lpadmin -p Slow -E -v slow:/ -m "$classroom_ppd"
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
    classroom_dir=$(mktemp -d /tmp/tallowmere-cups.XXXXXX)
    # The filters run as the print system's own user, which must reach the spool.
    chmod 755 "$classroom_dir"
    make_classroom_server_bin
    write_classroom_config
    export CUPS_SERVER=$classroom_dir/cups.sock
    # The clients read their settings (client.conf, lpoptions) from beside the server's.
    export CUPS_SERVERROOT=$classroom_dir/conf
    if ! start_cups_server; then
        echo "No CUPS server could be started: the real-printer test will be skipped."
        stop_classroom_printer
        return 0
    fi
    if ! add_classroom_queues 2>"$classroom_dir/log/lpadmin.log"; then
        echo "The CUPS queues could not be set up: the real-printer test will be skipped."
        cat "$classroom_dir/log/lpadmin.log"
        stop_classroom_printer
        return 0
    fi
    export TALLOWMERE_CLASSROOM_PAGE=$classroom_dir/pages/page.pdf
    export TALLOWMERE_CLASSROOM_SERVER_PID=$classroom_cupsd
    echo "Printing through the CUPS server at $CUPS_SERVER, the queue Classroom into" \
        "$TALLOWMERE_CLASSROOM_PAGE"
}

# Stops the run's print server and removes everything it had.
stop_classroom_printer() {
    if [ -n "$classroom_cupsd" ]; then
        kill "$classroom_cupsd" 2>/dev/null || true
        wait "$classroom_cupsd" 2>/dev/null || true
        classroom_cupsd=
    fi
    unset TALLOWMERE_CLASSROOM_PAGE TALLOWMERE_CLASSROOM_SERVER_PID CUPS_SERVER CUPS_SERVERROOT
    if [ -n "$classroom_dir" ]; then
        rm -rf "$classroom_dir"
        classroom_dir=
    fi
}
