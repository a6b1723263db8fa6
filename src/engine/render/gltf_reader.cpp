/*
 * Loads a binary glTF file by name and turns it into a `Model` of parts, surfaces and clips.
 * `LoadModel` parses the file and hands it to a `Reader`, whose constructor does all the
 * conversion, with `Items` as the one way from raw buffer bytes to numbers. Positions, rotations,
 * matrices and triangle windings are mirrored on the way, since the file's space is right-handed.
 * Whatever fails along the way is thrown, and `LoadModel` catches it, logs it and gives back an
 * empty model instead.
 */
#include "engine/base/asset_cache.h"
#include "engine/base/assets.h"
#include "engine/base/log.h"
#include "engine/render/gltf_space.h"
#include "engine/render/model.h"
#include "engine/render/texture.h"

#include <glm/gtc/type_ptr.hpp>
#include <tiny_gltf.h>

#include <numeric>

namespace chirpo {
namespace {

using gltf::Mirror;

AssetCache<const Model> cache;

void Require(bool holds, const char* otherwise) {
    if (!holds) throw std::runtime_error(otherwise);
}

// Copied out byte by byte because an item need not be aligned for its type. A normalised integer
// is divided by its type's largest value, so a byte of 51 becomes 51 / 255 = 0.2.
template <class T> float Number(const unsigned char* bytes, bool normalised) {
    T value;
    std::memcpy(&value, bytes, sizeof value);
    return static_cast<float>(value) / (normalised ? static_cast<float>(std::numeric_limits<T>::max()) : 1);
}

// The file stores x, y, z, w, while the constructor takes w first.
Quat ToQuat(Vec4 v) { return {v.w, v.x, v.y, v.z}; }

// Numbers that the file leaves out keep the fallback's value: a glow of three numbers over {0, 0,
// 0, 1} still has an alpha of 1.
Vec4 ToVec(const std::vector<double>& numbers, Vec4 fallback) {
    for (size_t i = 0; i < numbers.size() && i < 4; ++i) fallback[i] = static_cast<float>(numbers[i]);
    return fallback;
}

// The file's colour factors and vertex colours are linear. Alpha is a share and not a brightness,
// so it passes unchanged.
Color FromLinear(Vec4 c) { return {ToSrgb(c.r), ToSrgb(c.g), ToSrgb(c.b), c.a}; }

/// Turns a parsed file into a `Model`, throwing at anything that points outside the file.
class Reader {
public:
    // The order of the steps matters. `ReadMaterial` looks pictures up in `pictures_`, so they
    // come first; skins and clips name nodes anywhere in the file, so each node of the scene needs
    // its part number before any mesh or clip is read.
    Reader(const tinygltf::Model& file, Model& model) : file_(file), model_(model), partOf_(file.nodes.size(), -1) {
        for (const tinygltf::Image& image : file.images) {
            // The copy below takes four bytes for each pixel, which holds only for this format.
            Require(image.component == 4 && image.bits == 8, "a picture is not 8-bit RGBA");
            Bitmap bitmap(image.width, image.height);
            std::memcpy(bitmap.pixels.data(), image.image.data(), bitmap.pixels.size() * 4);
            pictures_.push_back(std::make_shared<Texture>(std::move(bitmap), true));
        }
        // The default scene is -1 when the file names none, and then the first one is used. A file
        // without scenes throws here.
        for (int node : file.scenes.at(std::max(file.defaultScene, 0)).nodes) AddPart(node, -1);
        // The list of parts has stopped growing by now, so the reference given to `FillPart` stays
        // valid. Nodes outside the scene still have -1 and are passed over.
        for (size_t node = 0; node < partOf_.size(); ++node)
            if (partOf_[node] >= 0) FillPart(file.nodes[node], model.parts[partOf_[node]]);
        for (const tinygltf::Animation& animation : file.animations) model.clips.push_back(ReadClip(animation));
    }

private:
    /// An accessor's items; a matrix is four of them. Missing components are 1.
    std::vector<Vec4> Items(int index) const {
        // An absent index is -1, which becomes a huge number as a `size_t`, so `at` throws for it
        // just as for one past the end.
        const tinygltf::Accessor& accessor = file_.accessors.at(index);
        const tinygltf::BufferView& view = file_.bufferViews.at(accessor.bufferView);
        const std::vector<unsigned char>& data = file_.buffers.at(view.buffer).data;
        const int size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        const int count = tinygltf::GetNumComponentsInType(accessor.type), stride = accessor.ByteStride(view);
        const size_t start = view.byteOffset + accessor.byteOffset;
        // The last item needs only its own bytes and not a whole stride, as interleaved data may
        // end right after it. Three items of three floats at stride 12 need 2 * 12 + 3 * 4 = 36
        // bytes. An empty accessor is refused too, so callers can count on at least one item.
        Require(size > 0 && count > 0 && stride > 0 && accessor.count > 0 && accessor.count <= data.size() &&
                    start <= data.size() && start + (accessor.count - 1) * stride + count * size <= data.size(),
                "an accessor lies outside its buffer");
        // Floats and 32-bit integers have the same size, so the type is asked about before the
        // size.
        const auto number = accessor.componentType == TINYGLTF_COMPONENT_TYPE_FLOAT ? Number<float>
                            : size == 4                                             ? Number<uint32_t>
                            : size == 2                                             ? Number<uint16_t>
                                                                                    : Number<uint8_t>;
        // Rounded up to whole vectors: three components take one and a matrix of 16 takes four.
        // The matrix's component 9 then goes to its third vector, 9 / 4 = 2, at place 9 % 4 = 1.
        const size_t rows = (count + 3) / 4;
        std::vector<Vec4> items(accessor.count * rows, Vec4(1));
        for (size_t i = 0; i < accessor.count; ++i)
            for (int c = 0; c < count; ++c)
                items[i * rows + c / 4][c % 4] = number(&data[start + i * stride + c * size], accessor.normalized);
        return items;
    }

    /// Empty if the attribute is absent.
    std::vector<Vec4> Attribute(const std::map<std::string, int>& attributes, const char* name, size_t count) const {
        const auto found = attributes.find(name);
        if (found == attributes.end()) return {};
        std::vector<Vec4> items = Items(found->second);
        // With equal lengths, the callers can use one vertex number for all the attributes.
        Require(items.size() == count, "a mesh's attributes differ in length");
        return items;
    }

    int PartOf(int node) const {
        Require(partOf_.at(node) >= 0, "a node is outside the scene");
        return partOf_[node];
    }

    void AddPart(int index, int parent) {
        // This also ends the recursion if a node is among its own descendants, because its number
        // is set before its children are visited.
        Require(partOf_.at(index) < 0, "a node has two parents");
        const tinygltf::Node& node = file_.nodes[index];
        // The number is taken before the part is pushed, so it is the index that the part is about
        // to get. A parent therefore always comes before its children in the list.
        partOf_[index] = static_cast<int>(model_.parts.size());
        // The scale is not mirrored: flipping x before and after a scale along the axes cancels
        // out.
        const PartPose rest{Mirror(Vec3(ToVec(node.translation, {}))),
                            Mirror(ToQuat(ToVec(node.rotation, {0, 0, 0, 1}))), ToVec(node.scale, Vec4(1))};
        model_.parts.push_back({.name = node.name, .parent = parent, .rest = rest});
        for (int child : node.children) AddPart(child, partOf_[index]);
    }

    void FillPart(const tinygltf::Node& node, Model::Part& part) const {
        // A node without a mesh is still a part, since it may be a joint or move its children.
        if (node.mesh < 0) return;
        if (node.skin >= 0) {
            const tinygltf::Skin& skin = file_.skins.at(node.skin);
            const std::vector<Vec4> columns = Items(skin.inverseBindMatrices);
            for (size_t i = 0; i < skin.joints.size(); ++i) {
                part.joints.push_back(PartOf(skin.joints[i]));
                // Asking `at` for the fourth column checks all four at once, and stepping back
                // three gives the first. For joint 1 that is column 7 and then column 4.
                const Vec4* column = &columns.at(4 * i + 3) - 3;
                part.inverseBinds.push_back(Mirror(Mat4(column[0], column[1], column[2], column[3])));
            }
        }
        // The joints are read before the surfaces, which check their vertices' bone numbers
        // against the joint count.
        for (const tinygltf::Primitive& primitive : file_.meshes.at(node.mesh).primitives)
            part.surfaces.push_back(ReadSurface(primitive, part.joints.size()));
    }

    /// Triangles over `count` vertices, turned from the file's winding to ours.
    std::vector<uint32_t> ReadIndices(int accessor, size_t count) const {
        std::vector<uint32_t> indices;
        for (Vec4 index : Items(accessor)) {
            Require(index.x >= 0 && index.x < static_cast<float>(count), "a triangle names a missing vertex");
            indices.push_back(static_cast<uint32_t>(index.x));
        }
        Require(indices.size() % 3 == 0, "a mesh has a triangle that is not whole");
        // Mirroring x turns each triangle inside out, and swapping two corners turns it back: 0,
        // 1, 2 becomes 0, 2, 1. The cross product of the first two edges then points outwards, as
        // `Mesh` expects.
        for (size_t i = 0; i + 2 < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
        return indices;
    }

    MeshPtr ReadMesh(const tinygltf::Primitive& primitive) const {
        const std::vector<Vec4> positions = Items(primitive.attributes.at("POSITION"));
        const size_t count = positions.size();
        const auto normals = Attribute(primitive.attributes, "NORMAL", count);
        const auto colors = Attribute(primitive.attributes, "COLOR_0", count);
        const auto uvs = Attribute(primitive.attributes, "TEXCOORD_0", count);
        auto mesh = std::make_shared<Mesh>();
        mesh->Vertices.resize(count);
        // Attributes that the file lacks leave the defaults of `Vertex`, such as a white colour
        // and a normal that points up.
        for (size_t i = 0; i < count; ++i) {
            Vertex& vertex = mesh->Vertices[i];
            vertex.position = Mirror(Vec3(positions[i]));
            if (!normals.empty()) vertex.normal = Mirror(Vec3(normals[i]));
            if (!colors.empty()) vertex.color = FromLinear(colors[i]).Bytes();
            if (!uvs.empty()) vertex.uv = uvs[i];
        }
        mesh->Indices = ReadIndices(primitive.indices, count);
        // A lighter version of the same triangles, for views that need less detail.
        if (primitive.extras.Has("lighter")) {
            const tinygltf::Value& lighter = primitive.extras.Get("lighter");
            Require(lighter.IsNumber(), "a mesh's lighter version is not an accessor");
            // The same vertex count is the limit here, as the lighter triangles share the full
            // mesh's vertices.
            mesh->LighterIndices = ReadIndices(lighter.GetNumberAsInt(), count);
        }
        // Measures the bounds, which would otherwise stay empty.
        mesh->Changed();
        return mesh;
    }

    Model::Surface ReadSurface(const tinygltf::Primitive& primitive, size_t jointCount) const {
        Model::Surface surface{.mesh = ReadMesh(primitive)};
        if (primitive.material >= 0) surface.material = ReadMaterial(file_.materials.at(primitive.material));
        const size_t count = surface.mesh->Vertices.size();
        const auto joints = Attribute(primitive.attributes, "JOINTS_0", count);
        const auto weights = Attribute(primitive.attributes, "WEIGHTS_0", count);
        // Bone numbers mean something only with a skin, so a node without one gets no influences.
        // Joints without weights throw at `weights.at`.
        for (size_t i = 0; jointCount > 0 && i < joints.size(); ++i) {
            Model::Influence& influence = surface.influences.emplace_back(Model::Influence{{}, weights.at(i)});
            for (int j = 0; j < 4; ++j) {
                // The limit is 256 because the number is stored in one byte below. With three
                // joints, 0 to 2 pass.
                Require(joints[i][j] >= 0 && joints[i][j] < std::min<float>(jointCount, 256),
                        "a vertex names a missing bone");
                influence.joints[j] = static_cast<uint8_t>(joints[i][j]);
            }
        }
        for (const auto& target : primitive.targets) {
            const auto moves = Attribute(target, "POSITION", count), turns = Attribute(target, "NORMAL", count);
            // Added even if no vertex moves, so that the shapes keep the file's numbering.
            auto& deltas = surface.blendShapes.emplace_back();
            for (uint32_t i = 0; i < moves.size(); ++i) {
                const Model::Delta delta{i, Mirror(Vec3(moves[i])), turns.empty() ? Vec3() : Mirror(Vec3(turns[i]))};
                // Only vertices that the shape changes are kept, which is why each delta carries
                // its vertex number.
                if (delta.position != Vec3() || delta.normal != Vec3()) deltas.push_back(delta);
            }
        }
        return surface;
    }

    Material ReadMaterial(const tinygltf::Material& source) const {
        const auto& pbr = source.pbrMetallicRoughness;
        // Roughness maps to gloss in a straight line that ends early: 1 gives 0, 0.6 gives 0.5,
        // and 0.2 or less gives 1. Every alpha mode other than "OPAQUE" is blended, the cut-out
        // mode included.
        Material material{.name = source.name,
                          .tint = FromLinear(ToVec(pbr.baseColorFactor, Vec4(1))),
                          .glow = FromLinear(ToVec(source.emissiveFactor, {0, 0, 0, 1})),
                          .gloss = Clamp01((1 - static_cast<float>(pbr.roughnessFactor)) / 0.8f),
                          .unlit = source.extensions.contains("KHR_materials_unlit"),
                          .twoSided = source.doubleSided,
                          .blending = source.alphaMode == "OPAQUE" ? Material::Opaque : Material::Alpha};
        if (pbr.baseColorTexture.index >= 0)
            material.texture = pictures_.at(file_.textures.at(pbr.baseColorTexture.index).source);
        return material;
    }

    Clip ReadClip(const tinygltf::Animation& animation) const {
        Clip clip{.name = animation.name};
        for (const tinygltf::AnimationChannel& channel : animation.channels) {
            // Blend shape weights have no channel in a `Clip`; without this they would be taken
            // for a scale below.
            if (channel.target_path == "weights") continue;
            const tinygltf::AnimationSampler& sampler = animation.samplers.at(channel.sampler);
            Clip::Track track{.part = PartOf(channel.target_node),
                              .channel = channel.target_path == "translation" ? Clip::Position
                                         : channel.target_path == "rotation"  ? Clip::Rotation
                                                                              : Clip::Scale,
                              .values = Items(sampler.output)};
            for (Vec4 time : Items(sampler.input)) track.times.push_back(time.x);
            // A cubic spline stores three values for each key, two of them tangents, so 10 keys
            // come with 30 values and are refused here.
            Require(track.times.size() == track.values.size(), "a clip's keys are not linear");
            // The same mirroring as `Mirror` does, on the raw numbers: x for a position, y and z
            // for a rotation, which stays in the order x, y, z, w.
            for (Vec4& value : track.values)
                value *= track.channel == Clip::Position   ? Vec4(-1, 1, 1, 1)
                         : track.channel == Clip::Rotation ? Vec4(1, -1, -1, 1)
                                                           : Vec4(1);
            // The clip lasts until the latest key of all its tracks. `back` is valid because
            // `Items` refuses an empty accessor.
            clip.seconds = std::max(clip.seconds, track.times.back());
            clip.tracks.push_back(std::move(track));
        }
        // Without extras the clip keeps its default looping and has no events.
        if (!animation.extras.IsObject()) return clip;
        clip.loops = animation.extras.Get("loops").Get<bool>();
        const tinygltf::Value& events = animation.extras.Get("events");
        for (int i = 0; i < static_cast<int>(events.ArrayLen()); ++i) {
            const tinygltf::Value& event = events.Get(i);
            Require(event.IsObject(), "a clip's event is malformed");
            clip.events.push_back({static_cast<float>(event.Get("time").GetNumberAsDouble()),
                                   event.Get("name").Get<std::string>(), event.Get("argument").Get<std::string>()});
        }
        return clip;
    }

    const tinygltf::Model& file_;
    Model& model_;
    // For each node of the file, the index of its part, or -1 while it has none.
    std::vector<int> partOf_;
    // In the order of the file's images, so that a texture's source is an index into it.
    std::vector<TexturePtr> pictures_;
};

} // namespace

ModelPtr LoadModel(const std::string& name) {
    return cache.Get(name, [&] {
        const std::string path = Assets::PathOf(name + ".glb");
        Model model{.name = name};
        try {
            tinygltf::Model file;
            std::string error, warning;
            // Checked apart from the parsing, so that the log tells a missing file from a damaged
            // one.
            Require(Assets::Exists(name + ".glb"), "there is no such file");
            Require(tinygltf::TinyGLTF().LoadBinaryFromFile(&file, &error, &warning, path), "it is damaged");
            const Reader reader(file, model);
        } catch (const std::exception& fault) {
            Log::Error("cannot load the model {}: {}", path, fault.what());
            // The reader may have thrown halfway, so what it had filled in is dropped. Callers get
            // a model with a name and no parts, not a null pointer.
            model = {.name = name};
        }
        return std::make_shared<const Model>(std::move(model));
    });
}

void TrimModels() { cache.Trim(); }

} // namespace chirpo
