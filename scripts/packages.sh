# The Debian packages that the project needs, and the function that installs them. Sourced by the other scripts.

program_packages=(g++ cmake ninja-build qt6-base-dev qt6-svg-dev qt6-qpa-plugins qt6-image-formats-plugins libgl-dev
    libxcb1-dev fonts-liberation xdg-utils)
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev libarchive-tools libxml2-utils poppler-utils python3
    xvfb xauth x11-utils openbox trayer xdotool xclip libsm-dev)

install_packages() {
    local package missing=() as_root=()
    for package in "$@"; do
        [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing the missing packages: ${missing[*]}"
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
