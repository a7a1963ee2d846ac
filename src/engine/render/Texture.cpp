/*
 * Turns the bytes of a picture file into a texture with mipmaps.
 */
#include "engine/render/Texture.h"

namespace dralm {

std::shared_ptr<Texture> Texture::Decode(std::string_view bytes, const std::string&) {
    return std::make_shared<Texture>(Bitmap::Decode(bytes), true);
}

}  // namespace dralm
