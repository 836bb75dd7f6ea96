// SPDX-License-Identifier: MIT
#include "startup/fonts.h"

#include <QFont>
#include <QStringList>
#include <QtGlobal>

#include <fontconfig/fontconfig.h>

#include <future>

namespace {
// Every face of these families is kept, from whatever folder holds it, so that Qt picks among
// them the very face it picked among all: Z003's OpenType file, for one, draws other pixels than
// its Type 1 files. DejaVu Sans covers the letters, accents and signs Lato lacks.
constexpr char program_faces_only[] = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <selectfont>
    <acceptfont>
      <pattern><patelt name="family"><string>Lato</string></patelt></pattern>
      <pattern><patelt name="family"><string>Z003</string></patelt></pattern>
      <pattern><patelt name="family"><string>TeX Gyre Chorus</string></patelt></pattern>
      <pattern><patelt name="family"><string>DejaVu Sans</string></patelt></pattern>
    </acceptfont>
    <rejectfont><pattern/></rejectfont>
  </selectfont>
</fontconfig>
)";

bool has_family(FcConfig* config, const char* family)
{
    FcPattern* pattern = FcPatternBuild(
        nullptr, FC_FAMILY, FcTypeString, reinterpret_cast<const FcChar8*>(family), nullptr);
    FcObjectSet* objects = FcObjectSetBuild(FC_FILE, nullptr);
    FcFontSet* faces = FcFontList(config, pattern, objects);
    const bool found = faces && faces->nfont > 0;
    if (faces)
        FcFontSetDestroy(faces);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return found;
}
}

bool list_only_program_faces()
{
    // The same steps as fontconfig's own start (its configuration file, then its folders), with
    // the program's choice of faces read in between.
    FcConfig* config = FcInitLoadConfig();
    if (!config)
        return false;
    const bool narrowed = FcConfigParseAndLoadFromMemory(
                              config, reinterpret_cast<const FcChar8*>(program_faces_only), FcTrue)
        && FcConfigBuildFonts(config) && has_family(config, "Lato")
        && (has_family(config, "Z003") || has_family(config, "TeX Gyre Chorus"));
    if (narrowed)
        FcConfigSetCurrent(config);
    else
        qWarning("The font configuration holds no Lato face or no chancery face (Z003, TeX Gyre "
                 "Chorus): every installed face is read instead");
    FcConfigDestroy(config); // the current configuration is fontconfig's to keep
    return narrowed;
}

namespace {
// Waited for at the latest when the program ends, so the thread never outlives it.
std::future<bool> listing;
bool listed = false;
}

void start_listing_program_faces()
{
    listing = std::async(std::launch::async, list_only_program_faces);
}

bool finish_listing_program_faces()
{
    if (listing.valid())
        listed = listing.get();
    return listed;
}

void install_font_substitutes()
{
    // Z003 and TeX Gyre Chorus are chancery scripts drawn slanted, each with a single italic face:
    // asking for italic picks that face, so the slant is never applied twice.
    const QStringList chancery_scripts { QStringLiteral("Z003"),
        QStringLiteral("TeX Gyre Chorus") };
    QFont::insertSubstitutions(QStringLiteral("Monotype Corsiva"), chancery_scripts);
    // Lato is the narrowest of the free humanist sans faces: the longest passages need it to be
    // shown whole in their labels.
    for (const auto family : { "Lucida Sans", "Lucida Sans Unicode", "MS Sans Serif" })
        QFont::insertSubstitution(QString::fromLatin1(family), QStringLiteral("Lato"));
}
