#!/bin/sh
# zero_name.sh OPENSSL PERL NAME TAIL CRT KEY: a self-made code-signing certificate whose common
# name is NAME, a zero character, then TAIL. openssl takes no zero in a name, so the name is made
# with "~" in its place, the zero is put into the encoded certificate, and the certificate is
# signed anew.
set -eu
openssl=$1
perl=$2
name=$3
tail=$4
crt=$5
key=$6
"$openssl" req -x509 -newkey rsa:2048 -nodes -sha256 -days 3650 -subj "/CN=$name~$tail" \
    -addext "keyUsage=critical,digitalSignature" -addext "extendedKeyUsage=codeSigning" \
    -keyout "$key" -outform DER -out "$crt.der"
NAME="$name~$tail" "$perl" -0777 -pe 'my $n = $ENV{NAME}; (my $z = $n) =~ s/~/\x00/;
    s/\Q$n\E/$z/g' "$crt.der" > "$crt.zero.der"
"$openssl" x509 -inform DER -in "$crt.zero.der" -key "$key" -out "$crt"
rm -f "$crt.der" "$crt.zero.der"
