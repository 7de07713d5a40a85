// How far apart two colours look: screen colours (sRGB) turned into CIELAB
// by Little CMS, and the CIEDE2000 difference between them. About 1 is the
// smallest difference an eye can see side by side; two surfaces a player
// must tell apart at a glance need far more.
#ifndef MOFLOS_TEST_CONTRASTE_APOYO_H
#define MOFLOS_TEST_CONTRASTE_APOYO_H

#include <lcms2.h>

#include <algorithm>
#include <cmath>

struct Rgb {
    double r, g, b;  // 0..255, as on the screen
};

class Colorimetria {
public:
    Colorimetria()
    {
        cmsHPROFILE srgb = cmsCreate_sRGBProfile();
        cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
        transformada = cmsCreateTransform(srgb, TYPE_RGB_DBL, lab, TYPE_Lab_DBL, INTENT_RELATIVE_COLORIMETRIC, 0);
        cmsCloseProfile(srgb);
        cmsCloseProfile(lab);
    }
    ~Colorimetria() { cmsDeleteTransform(transformada); }
    Colorimetria(const Colorimetria&) = delete;
    Colorimetria& operator=(const Colorimetria&) = delete;

    cmsCIELab lab(const Rgb& c) const
    {
        const double rgb[3] = {c.r / 255.0, c.g / 255.0, c.b / 255.0};
        cmsCIELab resultado;
        cmsDoTransform(transformada, rgb, &resultado, 1);
        return resultado;
    }

    static double distancia(const cmsCIELab& a, const cmsCIELab& b) { return cmsCIE2000DeltaE(&a, &b, 1, 1, 1); }

private:
    cmsHTRANSFORM transformada;
};

// How an eye with one kind of cone missing sees the screen: the simulations
// of Machado, Oliveira and Fernandes (2009) at severity 1.0, applied to
// linear RGB; and the contrast ratio of two colours as the web's
// accessibility guidelines define it, from their relative luminance (3:1 is
// the least they ask of a shape a player must make out).
struct Vision {
    const char* nombre;
    double matriz[3][3];
};

inline const Vision VISIONES[] = {
    {"normal", {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
    {"deuteranopia", {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}},
    {"protanopia", {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}},
    {"tritanopia", {{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}},
};

inline double lineal(double canal)
{
    const double v = canal / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

// The relative luminance of a screen colour as the eye of `vision` sees it.
inline double luminancia(const Rgb& c, const Vision& vision)
{
    const double rgb[3] = {lineal(c.r), lineal(c.g), lineal(c.b)};
    const double peso[3] = {0.2126, 0.7152, 0.0722};
    double y = 0;
    for (int i = 0; i < 3; i++) {
        const double canal = vision.matriz[i][0] * rgb[0] + vision.matriz[i][1] * rgb[1] + vision.matriz[i][2] * rgb[2];
        y += peso[i] * std::clamp(canal, 0.0, 1.0);
    }
    return y;
}

inline double razonContraste(double a, double b)
{
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

#endif
