# SPDX-License-Identifier: MIT
# Run by CPack once the Debian package is made: CPack gives the package's three members the modes
# of its own temporary files, which follow the builder's umask; they are set to 0644, as dpkg-deb
# writes them, so that the package does not change with the umask. The members stay as they are.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(NOT package MATCHES "\\.deb$")
        continue()
    endif()
    # An ar archive: an 8-byte magic, then per member a 60-byte header whose mode is the 8 bytes
    # at 40 and whose size is the 10 bytes at 48, then the member, padded to an even length.
    execute_process(
        COMMAND perl -e [[
            open(my $f, "+<:raw", $ARGV[0]) or die "$ARGV[0]: $!\n";
            my $at = 8;
            while (seek($f, $at, 0) && read($f, my $header, 60) == 60) {
                seek($f, $at + 40, 0);
                print $f "100644  ";
                my $size = substr($header, 48, 10) + 0;
                $at += 60 + $size + ($size % 2);
            }
            close($f) or die "$ARGV[0]: $!\n";
        ]] ${package}
        COMMAND_ERROR_IS_FATAL ANY)
endforeach()
